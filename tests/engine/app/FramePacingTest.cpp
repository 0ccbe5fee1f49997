#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"
#include "engine/app/FrameStats.h"

using namespace engine;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

namespace {

// Runs the loop on simulated time: each frame works for `work`, then sleeps what the pacer
// says. Returns how many frames started within `span`.
int FramesIn(FramePacer& pacer, Clock::duration work, Clock::duration span) {
    Clock::time_point t{};
    const Clock::time_point end = t + span;
    int frames = 0;
    while (t < end) {
        ++frames;
        const auto start = t;
        t += work;
        t += pacer.WaitAfterFrame(start, t);
    }
    return frames;
}

}  // namespace

TEST(FramePacerTest, CapsFrameRateToTheRefreshWithoutVsync) {
    struct Case {
        Clock::duration work;
        int minFrames, maxFrames;
    } cases[] = {
        {0ms, 60, 61},   // an idle loop does not spin
        {5ms, 60, 61},   // ordinary frames keep the grid exactly
        {16ms, 60, 61},  // just fits
        {25ms, 40, 40},  // too slow: as fast as it can, no sleep
    };
    for (const Case& c : cases) {
        FramePacer pacer(Clock::duration(16'666'667ns), false);
        const int n = FramesIn(pacer, c.work, 1s);
        EXPECT_GE(n, c.minFrames) << c.work.count();
        EXPECT_LE(n, c.maxFrames) << c.work.count();
    }
}

TEST(FramePacerTest, ALateFrameDoesNotCauseABurst) {
    FramePacer pacer(16ms, false);
    Clock::time_point t{};
    EXPECT_EQ(pacer.WaitAfterFrame(t, t + 4ms), 12ms);
    t += 16ms;
    // A 100 ms hitch: the next frame starts at once...
    EXPECT_EQ(pacer.WaitAfterFrame(t, t + 100ms), 0ms);
    t += 100ms;
    // ...and the one after waits a full interval again instead of catching up.
    EXPECT_EQ(pacer.WaitAfterFrame(t, t + 4ms), 12ms);
}

TEST(FramePacerTest, WithVsyncOnlyAPresentThatDidNotWaitIsHeldBack) {
    FramePacer pacer(Clock::duration(16'666'667ns), true);
    Clock::time_point t{};
    // The present blocked until the refresh: no extra sleep that could miss the next one.
    EXPECT_EQ(pacer.WaitAfterFrame(t, t + 16ms), 0ns);
    // A present that returned at once (no real vsync) still stops the loop spinning.
    EXPECT_EQ(FramesIn(pacer, 1ms, 1s), 67);
    // Headless: no interval, no sleep.
    FramePacer none(Clock::duration::zero(), false);
    EXPECT_EQ(none.WaitAfterFrame(t, t), 0ns);
}

TEST(FrameStatsTest, PercentilesByNearestRank) {
    FrameStats stats;
    EXPECT_EQ(stats.CpuPercentile(0.99), 0);
    for (int i = 100; i >= 1; --i) stats.Add(i, 2 * i);
    EXPECT_EQ(stats.CpuPercentile(0.5), 50);
    EXPECT_EQ(stats.CpuPercentile(0.99), 99);
    EXPECT_EQ(stats.CpuPercentile(1.0), 100);
    EXPECT_EQ(stats.WallPercentile(0.99), 198);
    const auto j = stats.ToJson();
    EXPECT_EQ(j["frames"], 100);
    EXPECT_EQ(j["cpu"]["max"], 100);
    EXPECT_EQ(j["wall"]["p50"], 100);
    stats.Reset();
    EXPECT_EQ(stats.count(), 0u);
}

TEST(FrameStatsTest, KeepsOnlyTheMostRecentFrames) {
    FrameStats stats;
    for (size_t i = 0; i < FrameStats::kCapacity; ++i) stats.Add(1000, 1000);
    for (size_t i = 0; i < FrameStats::kCapacity; ++i) stats.Add(1, 1);
    EXPECT_EQ(stats.count(), FrameStats::kCapacity);
    EXPECT_EQ(stats.CpuPercentile(1.0), 1);
}
