/*
 * Drives one component through its lifecycle and ties its routines and tasks to that life. Flags
 * guard each step, so Frame and SetEnabled may ask for the same step repeatedly and its hook still
 * runs once per change. Each flag is set before its hook is called, which also stops a hook from
 * re-entering its own step.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace engine {

Component::~Component() {
    Scheduler::StopRoutines(*this);
    Scheduler::CancelTasks(*this);
    Frame::ForgetComponent(*this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The prefix is 8 characters long: engine::AudioSource becomes AudioSource.
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

void Component::Update() {
    // Reached when a subclass does not override Update; the flag lets Frame drop the component
    // from its update list.
    skipsUpdate_ = true;
}
void Component::LateUpdate() {
    skipsLateUpdate_ = true;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && node_ && node_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!node_ || !node_->activeInHierarchy()) return;
    if (!enabled) {
        RunEnableChange(false);
        return;
    }
    if (!awoken_) {
        if (Frame::building()) {
            Frame::QueueAwake(*this);
            return;
        }
        RunAwake();
    }
    // Checked again because Awake may have disabled the component.
    if (isActiveAndEnabled()) RunEnableChange(true);
}

void Component::RunAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::RunStart() {
    if (started_ || destroyed_) return;
    started_ = true;
    Start();
}

void Component::RunEnableChange(bool now) {
    if (now == enableHookState_ || destroyed_) return;
    enableHookState_ = now;
    if (now) {
        OnEnable();
        // Frame::Update skips components already started, so being queued twice is harmless.
        if (!started_) Frame::QueueStart(*this);
    } else {
        Scheduler::StopRoutines(*this);
        OnDisable();
    }
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // Must come before destroyed_ is set, since RunEnableChange does nothing afterwards and
    // OnDisable would be lost.
    RunEnableChange(false);
    destroyed_ = true;
    // OnDisable can still start routines or tasks, so both are cleared after it.
    Scheduler::StopRoutines(*this);
    Scheduler::CancelTasks(*this);
    if (awoken_) OnDestroy();
}

void Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled() || destroyed_) {
        Log::Warning("StartRoutine ignored: " + TypeName() + " on " +
                     (node_ ? node_->name() : std::string("?")) + " is not active");
        return;
    }
    Scheduler::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Scheduler::StopRoutines(*this);
}

void Component::Invoke(float delay, std::function<void()> fn) {
    Scheduler::ScheduleInvoke(*this, delay, std::move(fn));
}

void Component::CancelInvoke() {
    Scheduler::CancelTasks(*this, true);
}

bool Component::IsInvoking() const {
    return Scheduler::HasTasks(*this, true);
}

}  // namespace engine
