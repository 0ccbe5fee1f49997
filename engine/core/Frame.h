#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class Component;
class Node;

// The engine side of one frame, in the loop's order. Input polling, UI dispatch and rendering
// belong to the application; tests call Step.
class Frame {
  public:
    static void Begin(float unscaledSeconds);  // Time::Step
    static void Update();                      // pending Starts, then Update
    static void RunRoutines();                 // tasks, routines, then tickers (tweens, animators)
    static void LateUpdate();
    static void EndOfFrame();  // end-of-frame routines
    static void Flush();       // deferred destroys, then a scene load
    // All of the above with one fixed step.
    static void Step(float unscaledSeconds = 1.0f / 60.0f);
    static void Steps(int count, float unscaledSeconds = 1.0f / 60.0f);

    // Per-frame work outside components (the tween runner, animators); registered once.
    using Ticker = void (*)();
    static void AddTicker(Ticker ticker);

    // OnApplicationPause on every component of every loaded scene.
    static void SetApplicationPaused(bool paused);
    static bool applicationPaused();

    // Hook deferral while a tree is built: Awake/OnEnable wait until the outermost scope ends.
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool building();

    // ---- engine internals ----
    static void QueueAwake(Component& c);
    static void QueueStart(Component& c);
    static void QueueDestroy(Node& n);
    static void ForgetComponent(const Component& c);
    static std::size_t updatingCount();
    // Drops every queue (tests).
    static void Reset();
};

}  // namespace engine
