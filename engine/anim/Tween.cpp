/*
 * Animates nodes and values over time from one shared list that owns every running tween. The
 * static makers fill in a tween and append it, and the returned reference lets the caller
 * configure it before its first step. TickAll then advances each tween once a frame: Advance uses
 * up the delay, records the start values, and applies the eased share of the elapsed time. Ending
 * a tween only sets its finished flag while a tick is running; the list is shrunk outside the
 * loop, so callbacks may start and stop tweens freely.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/PathSmoothing.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Tweens are held by pointer so that their addresses stay put when a callback adds one and the
// vector grows. A tickDepth above zero means TickAll is walking the list and nothing may be erased
// from it.
struct Runner {
    std::vector<std::unique_ptr<Tween>> tweens;
    Tween::Id nextId = 1;
    int tickDepth = 0;
};

Runner& runner() {
    static Runner r;
    return r;
}

// The reference is meant for chaining straight away: the tween is deleted by a later TickAll once
// it has finished or its node is gone.
Tween& Add(std::unique_ptr<Tween> t) {
    Frame::AddTicker(&Tween::TickAll);
    Tween& ref = *t;
    runner().tweens.push_back(std::move(t));
    return ref;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    // A quarter sine wave, fast at first and slowing towards the end: t = 0.5 already gives about
    // 0.71.
    return std::sin(t * 3.14159265358979323846f * 0.5f);
}

Tween::Tween(Kind kind, Node& node)
    : kind_(kind), id_(runner().nextId++), node_(node), createdFrame_(Time::frameCount()) {}

Tween& Tween::MoveTo(Node& node, Vec3 target, float time) {
    auto t = std::make_unique<Tween>(Kind::Move, node);
    t->to_ = target;
    t->time_ = time;
    return Add(std::move(t));
}

Tween& Tween::MoveToLocal(Node& node, Vec3 target, float time) {
    auto t = std::make_unique<Tween>(Kind::MoveLocal, node);
    t->to_ = target;
    t->time_ = time;
    return Add(std::move(t));
}

Tween& Tween::MovePath(Node& node, std::vector<Vec3> points, float time, bool local) {
    auto t = std::make_unique<Tween>(local ? Kind::PathLocal : Kind::Path, node);
    t->controlPoints_ = std::move(points);
    t->time_ = time;
    // The curve is known now, so SetSpeed can use its length.
    if (!t->controlPoints_.empty()) {
        // The smoothed samples begin after the first control point, so it is added here. A single
        // point makes a curve of length 0 that just places the node.
        t->curve_.push_back(t->controlPoints_.front());
        if (t->controlPoints_.size() > 1) {
            const auto smooth = SmoothPath(t->controlPoints_);
            t->curve_.insert(t->curve_.end(), smooth.begin(), smooth.end());
        }
        // Runs parallel to curve_: entry i is the distance travelled from the start to curve_[i],
        // so the last entry is the total length.
        t->curveLength_.push_back(0);
        for (size_t i = 1; i < t->curve_.size(); ++i)
            t->curveLength_.push_back(t->curveLength_.back() +
                                      Vec3::Distance(t->curve_[i - 1], t->curve_[i]));
    }
    return Add(std::move(t));
}

Tween& Tween::ScaleTo(Node& node, Vec3 target, float time) {
    auto t = std::make_unique<Tween>(Kind::Scale, node);
    t->to_ = target;
    t->time_ = time;
    return Add(std::move(t));
}

Tween& Tween::RotateBy(Node& node, float degrees, float time) {
    auto t = std::make_unique<Tween>(Kind::Rotate, node);
    t->toValue_ = degrees;
    t->time_ = time;
    return Add(std::move(t));
}

Tween& Tween::Value(Node& owner, float from, float to, std::function<void(float)> onStep,
                    float time) {
    auto t = std::make_unique<Tween>(Kind::Value, owner);
    t->fromValue_ = from;
    t->toValue_ = to;
    t->onStep_ = std::move(onStep);
    t->time_ = time;
    return Add(std::move(t));
}

Tween& Tween::SetTime(float seconds) {
    time_ = seconds;
    // A speed above zero wins over the time in duration(), so it is cleared here for the new time
    // to count.
    speed_ = 0;
    return *this;
}
Tween& Tween::SetSpeed(float unitsPerSecond) {
    speed_ = unitsPerSecond;
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    return *this;
}

// The distance that a speed is divided into. For moves and scales it depends on from_, which is
// only known once Begin has run; paths, rotations and values can be measured earlier.
float Tween::Magnitude() const {
    switch (kind_) {
        case Kind::Path:
        case Kind::PathLocal:
            return curveLength_.empty() ? 0 : curveLength_.back();
        case Kind::Rotate:
            return std::fabs(toValue_);
        case Kind::Value:
            return std::fabs(toValue_ - fromValue_);
        default:
            return Vec3::Distance(from_, to_);
    }
}

float Tween::duration() const {
    // Turning by 90 degrees at a speed of 30 takes 3 seconds.
    if (speed_ > 0) return Magnitude() / speed_;
    return std::max(time_, 0.0f);
}

// Runs on the first step after the delay, not at creation, so the tween starts from wherever the
// node is by then. Paths and values already have their start.
void Tween::Begin() {
    begun_ = true;
    Node* node = node_.get();
    if (!node) return;
    switch (kind_) {
        case Kind::Move:
            from_ = node->position();
            break;
        case Kind::MoveLocal:
            from_ = node->localPosition();
            break;
        case Kind::Scale:
            from_ = node->localScale();
            break;
        case Kind::Rotate:
            fromValue_ = node->localRotationZ();
            break;
        default:
            break;
    }
}

void Tween::Apply(float e) {
    Node* node = node_.get();
    if (!node) return;
    switch (kind_) {
        case Kind::Move:
            node->SetPosition(Vec3::Lerp(from_, to_, e));
            break;
        case Kind::MoveLocal:
            node->SetLocalPosition(Vec3::Lerp(from_, to_, e));
            break;
        case Kind::Scale:
            node->SetLocalScale(Vec3::Lerp(from_, to_, e));
            break;
        case Kind::Rotate:
            // Here toValue_ is an amount to add, not a final angle: from 30 degrees, a turn of 90
            // stands at 75 when e is 0.5.
            node->SetLocalRotationZ(fromValue_ + toValue_ * e);
            break;
        case Kind::Value:
            if (onStep_) onStep_(e >= 1 ? toValue_ : fromValue_ + (toValue_ - fromValue_) * e);
            break;
        case Kind::Path:
        case Kind::PathLocal: {
            if (curve_.empty()) break;
            // Even pace: find the point at the eased share of the curve's length.
            const float target = e * curveLength_.back();
            // Finds the first curve point at or beyond the target distance, then interpolates from
            // the one before it. With lengths 0, 2, 5 and a target of 3.5, i is 2 and u is 1.5 / 3
            // = 0.5. A target of 0 lands on the first entry, which has no predecessor and is
            // handled apart.
            auto it = std::lower_bound(curveLength_.begin(), curveLength_.end(), target);
            Vec3 p = curve_.back();
            if (it == curveLength_.begin()) {
                p = curve_.front();
            } else if (it != curveLength_.end()) {
                const size_t i = it - curveLength_.begin();
                const float seg = curveLength_[i] - curveLength_[i - 1];
                const float u = seg > 0 ? (target - curveLength_[i - 1]) / seg : 1;
                p = Vec3::Lerp(curve_[i - 1], curve_[i], u);
            }
            if (kind_ == Kind::Path)
                node->SetPosition(p);
            else
                node->SetLocalPosition(p);
            break;
        }
    }
}

bool Tween::Advance(float dt) {
    Node* node = node_.get();
    if (!node || node->destroyPending()) {
        finished_ = true;
        return true;
    }
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return false;
        // The part of the step left over after the delay goes into the animation: a delay of 0.01
        // and a step of 0.016 leave 0.006.
        dt = -delay_;
        delay_ = 0;
    }
    if (!begun_) Begin();
    elapsed_ += dt;
    const float d = duration();
    // Steps of 1/60 s add up a hair short of a whole duration; that counts as the end.
    const double raw = d > 0 ? elapsed_ / d : 1.0;
    const float t = raw >= 1.0 - 1e-5 ? 1.0f : static_cast<float>(raw);
    // The last step passes exactly 1 rather than the rounded sine, so the tween lands on its
    // target.
    Apply(t >= 1 ? 1.0f : ApplyEase(ease_, t));
    if (t < 1) return false;
    // Set before the callback runs, so that IsTweening called from inside it no longer counts this
    // tween. The node is checked again below because Apply may have run onStep_, which can destroy
    // it.
    finished_ = true;
    // The callback may start tweens (even on this node); it is moved out first.
    if (auto done = std::move(onComplete_); done && node_.get() && !node_->destroyPending()) done();
    return true;
}

void Tween::TickAll() {
    Runner& r = runner();
    const std::int64_t frame = Time::frameCount();
    ++r.tickDepth;
    // The count is taken up front: tweens added by callbacks go to the end of the list and are not
    // visited in this pass.
    const size_t count = r.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *r.tweens[i];
        if (t.finished_ || t.createdFrame_ >= frame) continue;
        t.Advance(t.ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    --r.tickDepth;
    std::erase_if(r.tweens, [](const auto& t) { return t->finished_ || !t->node_.get(); });
}

void Tween::StopAll(Node& node) {
    for (auto& t : runner().tweens)
        if (t->node_.Is(&node)) t->finished_ = true;
    // During a tick the flag alone is enough, since TickAll skips finished tweens and erases them
    // after its loop.
    if (runner().tickDepth == 0)
        std::erase_if(runner().tweens, [](const auto& t) { return t->finished_; });
}

bool Tween::IsTweening(const Node& node) {
    for (const auto& t : runner().tweens)
        if (!t->finished_ && t->node_.Is(&node) && t->node_.get()) return true;
    return false;
}

std::size_t Tween::runningCount() {
    return std::count_if(runner().tweens.begin(), runner().tweens.end(),
                         [](const auto& t) { return !t->finished_; });
}

// Inside a tick the tweens are only flagged, because the one whose callback is running must not be
// deleted under it.
void Tween::Clear() {
    if (runner().tickDepth == 0)
        runner().tweens.clear();
    else
        for (auto& t : runner().tweens) t->finished_ = true;
}

}  // namespace engine
