#pragma once

#include <chrono>

namespace engine {

// Paces an interactive main loop to the display refresh. Without vsync every frame waits for
// its slot on a steady grid of the refresh interval; with vsync the present already waits, so
// only a frame clearly shorter than the interval (a present that did not block, as on a
// virtual display) is held back. A late frame starts a new grid instead of rushing to catch up.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    FramePacer(Clock::duration interval, bool vsync);

    // Called when a frame's work is done; how long to sleep before the next one starts.
    Clock::duration WaitAfterFrame(Clock::time_point frameStart, Clock::time_point now);

    Clock::duration interval() const { return interval_; }
    bool vsync() const { return vsync_; }

  private:
    Clock::duration interval_;
    bool vsync_;
    Clock::time_point next_{};
    bool started_ = false;
};

}  // namespace engine
