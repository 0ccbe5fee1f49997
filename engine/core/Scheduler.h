#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// The frame's one-shot tasks and routines. Every entry has an owner component; destroying
// the owner cancels its entries for real (their closures are released at once).
class Scheduler {
  public:
    using TaskId = std::uint64_t;

    // Runs task once after delay seconds of game time (0 or less: in the next routine step).
    static TaskId Schedule(Component& owner, float delay, std::function<void()> task);
    // The same in real time, ignoring the time scale.
    static TaskId ScheduleRealtime(Component& owner, float delay, std::function<void()> task);
    static void Cancel(TaskId id);
    static bool IsPending(TaskId id);
    // Every task of owner (invokeOnly: only those made by Component::Invoke).
    static void CancelTasks(const Component& owner, bool invokeOnly = false);
    static bool HasTasks(const Component& owner, bool invokeOnly = false);

    static void StartRoutine(Component& owner, Routine routine);
    static void StopRoutines(const Component& owner);
    static std::size_t routineCount(const Component& owner);

    // Frame steps: due tasks and routines; then end-of-frame routines.
    static void Tick();
    static void TickEndOfFrame();

    static std::size_t pendingTaskCount();
    static std::size_t runningRoutineCount();
    // Drops everything (tests).
    static void Clear();

    // Used by Component::Invoke.
    static TaskId ScheduleInvoke(Component& owner, float delay, std::function<void()> task);
};

}  // namespace engine
