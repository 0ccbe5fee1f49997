#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Weak.h"

// One-shot delayed calls in game time, owned by a component: they die with it.
class Timer {
  public:
    using Task = std::function<void()>;

    // The component on which the last call was scheduled (null once it is gone).
    static inline engine::Weak<engine::Component> behaviour;

    static engine::Scheduler::TaskId Schedule(engine::Component& owner, float delay, Task task);
};
