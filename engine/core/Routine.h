#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for; the scheduler checks it every frame.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double until = 0;     // GameSeconds / RealSeconds: the clock value to reach
    long long frame = 0;  // the frame in which the wait began
    std::function<bool()> predicate;
};

// A coroutine run by the frame:  Routine Blink() { co_await Wait(0.1f); ... }
// Start it with Component::StartRoutine; it belongs to that component and is cancelled with it.
// A routine may co_await another Routine, which then runs to its end first.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await childRoutine: the child runs now up to its first wait, then the parent waits
    // for it to finish.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    Handle handle_;
};

// Awaitable that records its wait in the suspended routine's promise.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Seconds of game time (time scale applies; scale 0 holds the routine).
RoutineAwaiter Wait(float gameSeconds);
// Seconds of real time, whatever the time scale.
RoutineAwaiter WaitRealtime(float seconds);
// The next frame's routine step.
RoutineAwaiter NextFrame();
// Later in this frame, after rendering and before deferred destroys.
RoutineAwaiter EndOfFrame();
// Checked every frame (first on the next frame); resumes when the predicate is true.
RoutineAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace engine
