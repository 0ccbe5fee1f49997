#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {

class Node;

// Behaviour attached to a node. Lifecycle hooks (all empty by default):
//
//   Awake        once, when the component first becomes part of an active hierarchy. While a
//                scene is being built (or a template instantiated) every Awake of the whole
//                tree runs after the tree is complete, before any Start.
//   OnEnable     right after Awake, and each time the component becomes active and enabled.
//   Start        once, before the component's first Update: at the start of the next frame's
//                update phase (so a component created mid-frame starts before it updates).
//   Update       every frame while active and enabled (after input and UI dispatch).
//   LateUpdate   every frame after routines and tweens ran.
//   OnDisable    when it stops being active and enabled, and before OnDestroy.
//   OnDestroy    once, when its node is destroyed (end of frame) or its scene unloads.
//   OnApplicationPause(true/false)  when the application goes to / returns from background.
//
// Update and LateUpdate are opt-in per frame: a component that does not override them is
// dropped from the per-frame lists after the first call.
//
// Routines, Invoke calls and scheduled tasks belong to the component. Routines stop when it is
// disabled or destroyed; Invoke and Schedule tasks are cancelled when it is destroyed.
class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Name in driver dumps; the class name without the engine namespace by default.
    virtual std::string TypeName() const;
    // Adds this component's state to a driver dump of its node (rect, colour, text...).
    virtual void Describe(nlohmann::json& out) const { (void)out; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    // Runs the routine at once up to its first wait; afterwards the frame resumes it.
    // Ignored (logged) when the component is not active and enabled.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    // Calls fn after delay seconds of game time (0: next frame), unless cancelled first.
    void Invoke(float delay, std::function<void()> fn);
    void CancelInvoke();
    bool IsInvoking() const;

    const LifeToken& lifeToken() const { return life_; }

    // ---- engine internals ----
    void AttachTo(Node& node) { node_ = &node; }
    // Called by AddComponent as soon as the node is set, before any hook (required siblings).
    virtual void OnAttached() {}
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }
    // Lifecycle steps, each at most once / only on a state change.
    void RunAwake();
    void RunStart();
    void RunEnableChange(bool nowActiveAndEnabled);
    void RunDestroy();
    bool enableHookState() const { return enableHookState_; }
    bool skipsUpdate() const { return skipsUpdate_; }
    bool skipsLateUpdate() const { return skipsLateUpdate_; }

  private:
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Whether OnEnable ran last (true) or OnDisable / nothing yet (false).
    bool enableHookState_ = false;
    bool skipsUpdate_ = false;
    bool skipsLateUpdate_ = false;
    LifeToken life_;
};

}  // namespace engine
