/*
 * Runs a state machine of named, timed states, each with an optional callback that is sampled at a
 * position from 0 to 1. Constructed animators join a shared list of weak references, which TickAll
 * walks to advance the enabled and awoken ones by scaled or unscaled time. An advance first looks
 * for a trigger to act on, then moves the clock, samples, and goes on to the next state at the
 * end. State changes go through Enter, which restarts the clock and samples 0 before telling
 * listeners.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::vector<Weak<Component>>& animators() {
    static std::vector<Weak<Component>> list;
    return list;
}

}  // namespace

Animator::Animator() {
    Frame::AddTicker(&Animator::TickAll);
    animators().emplace_back(static_cast<Component&>(*this));
}

Animator::~Animator() = default;

// A name already present is updated in place and keeps its callback. Order matters: the first
// state added is the one the animator starts in.
Animator::State& Animator::AddState(std::string name, float duration, std::string next) {
    if (State* existing = FindState(name)) {
        existing->duration = duration;
        existing->next = std::move(next);
        return *existing;
    }
    states_.push_back(State{std::move(name), duration, std::move(next), nullptr});
    return states_.back();
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
}

Animator::State* Animator::FindState(std::string_view name) {
    for (State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != nullptr;
}

float Animator::StateDuration(std::string_view name) const {
    const State* s = FindState(name);
    return s ? s->duration : 0;
}

void Animator::SetTrigger(std::string_view trigger) {
    triggers_.emplace(trigger);
    // A trigger acts at once when a transition takes it, as it would on the next step anyway.
    if (!current_.empty()) ConsumeTriggers();
}

void Animator::ResetTrigger(std::string_view trigger) {
    auto it = triggers_.find(trigger);
    if (it != triggers_.end()) triggers_.erase(it);
}

void Animator::Play(std::string_view state, int layer) {
    const State* s = FindState(state);
    if (!s || layer != 0) {
        Log::Warning("Animator: no state " + std::string(state) + " on " + node().name());
        return;
    }
    Enter(*s);
}

const std::string& Animator::currentStateName(int layer) const {
    static const std::string none;
    return layer == 0 ? current_ : none;
}

bool Animator::IsInState(std::string_view name, int layer) const {
    return layer == 0 && current_ == name;
}

float Animator::normalizedTime() const {
    const State* s = FindState(current_);
    // An unknown state or one without duration counts as finished, which also avoids dividing by
    // zero.
    if (!s || s->duration <= 0) return 1;
    return std::min(stateTime_ / s->duration, 1.0f);
}

void Animator::Awake() {
    if (current_.empty() && !states_.empty()) Enter(states_.front());
}

void Animator::Enter(const State& state) {
    // Copies: the sample and listeners may add states.
    const std::string name = state.name;
    current_ = name;
    stateTime_ = 0;
    if (state.sample) {
        auto sample = state.sample;
        sample(0);
    }
    stateEntered.Raise(name);
}

bool Animator::ConsumeTriggers() {
    for (const Transition& t : transitions_) {
        // An empty from matches any state. Transitions are tried in the order added, so the
        // earlier of two that fit wins.
        if (!t.from.empty() && t.from != current_) continue;
        auto it = triggers_.find(t.trigger);
        if (it == triggers_.end()) continue;
        const State* to = FindState(t.to);
        if (!to) continue;
        // Removed before Enter, since a listener that sets another trigger comes back into this
        // method and would otherwise find this one still pending.
        triggers_.erase(it);
        Enter(*to);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (current_.empty()) {
        if (states_.empty()) return;
        Enter(states_.front());
    }
    ConsumeTriggers();
    State* s = FindState(current_);
    if (!s) return;
    stateTime_ += dt * speed_;
    // A 0.5 s state at 0.45 s, stepped by 0.1 s at speed 1, gives 0.55 / 0.5, cut to 1, so the
    // callback gets the exact end position.
    const float t = s->duration > 0 ? std::min(stateTime_ / s->duration, 1.0f) : 1.0f;
    if (s->sample) {
        auto sample = s->sample;
        sample(t);
    }
    if (t >= 1 && !s->next.empty()) {
        if (const State* next = FindState(s->next)) Enter(*next);
    }
}

void Animator::TickAll() {
    auto& list = animators();
    // Animators created during the walk are appended and wait for the next tick. Indexing stays
    // valid if the list reallocates, and dead entries are erased only after the loop.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        auto* a = static_cast<Animator*>(list[i].get());
        if (a && a->isActiveAndEnabled() && a->awoken())
            a->Advance(a->unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    std::erase_if(list, [](const Weak<Component>& w) { return !w.get(); });
}

void Animator::Describe(nlohmann::json& out) const {
    out["animatorState"] = current_;
}

}  // namespace engine
