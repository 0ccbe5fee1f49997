#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

namespace engine {

// SIGINT, SIGTERM and SIGHUP as a flag that the frame loop and the driver read. Hold() keeps them
// from the calling thread and every thread it starts later; while a StopSignals lives, they are
// taken on a thread of their own, so no call anywhere is interrupted (a window's display library
// gives up on an interrupted one). A driver waiting on a pipe for its next line takes them itself
// instead, without SA_RESTART, so that its wait returns.
class StopSignals {
  public:
    static void Hold();
    // The number of the last one taken, else 0.
    static int received();

    explicit StopSignals(bool interruptCaller);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    sigset_t previousMask_{};
    std::atomic<bool> done_{false};
    std::thread watcher_;
};

}  // namespace engine
