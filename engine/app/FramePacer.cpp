#include "engine/app/FramePacer.h"

namespace engine {

FramePacer::FramePacer(Clock::duration interval, bool vsync) : interval_(interval), vsync_(vsync) {}

FramePacer::Clock::duration FramePacer::WaitAfterFrame(Clock::time_point frameStart,
                                                       Clock::time_point now) {
    if (interval_ <= Clock::duration::zero()) return Clock::duration::zero();
    if (vsync_) {
        // A grid of our own would fight the display's; only hold back a present that did not
        // wait (a virtual display), leaving slack for a frame that did.
        const auto earliest = frameStart + interval_ * 9 / 10;
        return now < earliest ? earliest - now : Clock::duration::zero();
    }
    if (!started_) {
        next_ = frameStart;
        started_ = true;
    }
    next_ += interval_;
    if (next_ <= now) {
        next_ = now;
        return Clock::duration::zero();
    }
    return next_ - now;
}

}  // namespace engine
