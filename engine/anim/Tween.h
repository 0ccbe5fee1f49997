#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {

class Node;

enum class Ease { OutSine, Linear };

float ApplyEase(Ease ease, float t);

// A running tween. Made by the static operations below, configured by chaining, then run by
// the frame's tween step until done:
//
//   Tween::MoveTo(node, target, 0.3f).SetEase(Ease::Linear).OnComplete([] { ... });
//   Tween::MovePath(node, points).SetSpeed(30);
//
// A tween holds its node weakly: when the node is destroyed (or queued for destruction) the
// tween ends without running any callback. A tween begins advancing in the frame after the
// one that created it.
class Tween {
  public:
    using Id = std::uint64_t;

    // World position (local: the node's local position).
    static Tween& MoveTo(Node& node, Vec3 target, float time = 1.0f);
    static Tween& MoveToLocal(Node& node, Vec3 target, float time = 1.0f);
    // Along the smoothed curve through points (world positions, local if asked), at an even
    // pace along the curve. The node jumps to the first point when the tween begins.
    static Tween& MovePath(Node& node, std::vector<Vec3> points, float time = 1.0f,
                           bool local = false);
    static Tween& ScaleTo(Node& node, Vec3 target, float time = 1.0f);
    // Adds degrees to the node's local z rotation.
    static Tween& RotateBy(Node& node, float degrees, float time = 1.0f);
    // Calls onStep with the eased value every step (the last one exactly `to`); node owns it.
    static Tween& Value(Node& owner, float from, float to, std::function<void(float)> onStep,
                        float time = 1.0f);

    // Ends every tween of node without their completion callbacks.
    static void StopAll(Node& node);
    static bool IsTweening(const Node& node);
    static std::size_t runningCount();
    // The frame's tween step (registered with the frame on first use).
    static void TickAll();
    // Drops every tween (tests).
    static void Clear();

    Tween& SetTime(float seconds);
    // Units per second: world units for moves and paths (path length), scale units, degrees,
    // value units. Overrides the time.
    Tween& SetSpeed(float unitsPerSecond);
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Advance by real time, whatever the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& OnComplete(std::function<void()> onComplete);
    // Calls owner's method at the end only while owner lives: the tweened node may be moved
    // out of the owner's subtree (a flying letter) and outlive it.
    template <class T>
    Tween& OnComplete(T& owner, void (T::*method)()) {
        return OnComplete([self = Weak<T>(owner), method] {
            if (T* o = self.get()) (o->*method)();
        });
    }

    Id id() const { return id_; }
    float duration() const;
    bool finished() const { return finished_; }

    // ---- runner internals ----
    enum class Kind { Move, MoveLocal, Path, PathLocal, Scale, Rotate, Value };
    Tween(Kind kind, Node& node);
    // Advances; true when the tween is done (callback included).
    bool Advance(float dt);

  private:
    void Begin();
    void Apply(float eased);
    float Magnitude() const;

    Kind kind_;
    Id id_ = 0;
    Weak<Node> node_;
    bool begun_ = false;
    bool finished_ = false;
    bool ignoreTimeScale_ = false;
    std::int64_t createdFrame_ = 0;
    float time_ = 1.0f;
    float speed_ = 0;  // 0: use time_
    float delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutSine;
    Vec3 from_{}, to_{};
    float fromValue_ = 0, toValue_ = 0;
    std::vector<Vec3> controlPoints_;
    std::vector<Vec3> curve_;         // the smoothed polyline, first control point included
    std::vector<float> curveLength_;  // cumulative length at each curve point
    std::function<void(float)> onStep_;
    std::function<void()> onComplete_;
};

}  // namespace engine
