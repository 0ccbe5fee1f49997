/*
 * Connects co_await expressions to the waits that the scheduler reads. The wait functions fill in
 * a kind, a target clock value and the starting frame, and await_suspend moves the result into the
 * suspended coroutine's promise. Awaiting another routine links it as the promise's child and runs
 * it at once.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    // Emptying the awaiter's handle passes ownership on, so its destructor does not destroy the
    // child too.
    Handle started = std::exchange(child, {});
    parent.promise().child = started;
    started.resume();
    // Grandchildren leave their own chain; only a finished child lets the parent go on now.
    if (!started.done()) return true;
    parent.promise().child = {};
    if (started.promise().error) parent.promise().error = started.promise().error;
    started.destroy();
    // False resumes the parent immediately, without costing it a frame.
    return false;
}

void RoutineAwaiter::await_suspend(Routine::Handle h) {
    h.promise().wait = std::move(wait);
}

namespace {

RoutineAwaiter Make(RoutineWait::Kind kind, double until = 0) {
    RoutineAwaiter a;
    a.wait.kind = kind;
    a.wait.until = until;
    a.wait.frame = Time::frameCount();
    return a;
}

}  // namespace

RoutineAwaiter Wait(float gameSeconds) {
    // With the game clock at 10.0, a wait of 0.5 ends at 10.5.
    return Make(RoutineWait::Kind::GameSeconds, Time::timeAsDouble() + gameSeconds);
}

RoutineAwaiter WaitRealtime(float seconds) {
    return Make(RoutineWait::Kind::RealSeconds, Time::unscaledTimeAsDouble() + seconds);
}

RoutineAwaiter NextFrame() {
    return Make(RoutineWait::Kind::NextFrame);
}

RoutineAwaiter EndOfFrame() {
    return Make(RoutineWait::Kind::EndOfFrame);
}

RoutineAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineAwaiter a = Make(RoutineWait::Kind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

}  // namespace engine
