/*
 * Remembers the owner weakly, then passes the call to the engine scheduler.
 */
#include "ui/Timer.h"

engine::Scheduler::TaskId Timer::Schedule(engine::Component& owner, float delay, Task task) {
    behaviour = engine::Weak<engine::Component>(owner);
    return engine::Scheduler::Schedule(owner, delay, std::move(task));
}
