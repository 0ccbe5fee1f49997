/*
 * Checks how coroutines and scheduled tasks owned by a component advance as frames are stepped by
 * hand. Each test starts from a scene with one Host, starts routines or tasks on it, steps a known
 * number of frames and looks at what was recorded. The expected counts rest on a fixed step of
 * 1/60 s at time scale 1. The routines write to locals of the test through references, so they
 * must end or be stopped before those locals go.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/Routine.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Host : public Component {
  public:
    std::vector<std::string> log;
    void LateUpdate() override { log.push_back("late"); }
};

class RoutineTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene& s = LoadNow(0, [](Scene& s) { s.CreateRoot("Host").AddComponent<Host>(); });
        host = s.Find("Host")->GetComponent<Host>();
        // One frame passes before the test body, so tests start on a scene that has already been
        // stepped.
        Frame::Step();
    }
    // Frames until done() or limit; the number stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is checked before each step: a result of 0 means it already held, and a
        // result equal to limit can mean that it never did.
        int n = 0;
        while (!done() && n < limit) {
            Frame::Step();
            ++n;
        }
        return n;
    }
    Host* host = nullptr;
};

// The coroutine keeps only a reference to done, so the caller's flag has to outlive it.
Routine WaitThen(float seconds, bool realtime, bool& done) {
    if (realtime)
        co_await WaitRealtime(seconds);
    else
        co_await Wait(seconds);
    done = true;
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    struct Case {
        float scale;
        bool realtime;
        int frames;  // frames until 0.5 s have passed, or -1: never (within 1000)
    };
    // Half a second is 30 frames at scale 1. Doubling the scale halves that to 15, halving it
    // gives 60, and scale 0 stops game time altogether, while real time stays at 30.
    for (const Case c : {Case{1, false, 30}, Case{2, false, 15}, Case{0.5f, false, 60},
                         Case{0, false, -1}, Case{0, true, 30}, Case{3, true, 30}}) {
        Time::SetTimeScale(c.scale);
        bool done = false;
        host->StartRoutine(WaitThen(0.5f, c.realtime, done));
        const int n = StepUntil([&] { return done; });
        EXPECT_EQ(c.frames < 0 ? 1000 : c.frames, n)
            << "scale " << c.scale << (c.realtime ? " real time" : " game time");
        // At scale 0 the game-time routine is still waiting here; left alone, it would hold a
        // reference to a done flag that ends with this pass of the loop.
        host->StopAllRoutines();
    }
}

TEST_F(RoutineTest, RoutineRunsAtOnceToItsFirstWaitThenOncePerFrame) {
    std::vector<std::int64_t> frames;
    // A coroutine lambda reads its captures from the lambda object, not from its own frame, so the
    // lambda is kept in a named local while the routine runs.
    auto routine = [&]() -> Routine {
        frames.push_back(Time::frameCount());
        co_await NextFrame();
        frames.push_back(Time::frameCount());
        co_await NextFrame();
        frames.push_back(Time::frameCount());
        co_await Wait(0);
        frames.push_back(Time::frameCount());
    };
    const auto start = Time::frameCount();
    host->StartRoutine(routine());
    Frame::Steps(4);
    // The first entry is made inside StartRoutine, before any step. Wait(0) still gives up the
    // frame, hence start + 3 and not a second start + 2.
    EXPECT_THAT(frames, ElementsAre(start, start + 1, start + 2, start + 3));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateInTheSameFrame) {
    auto routine = [&]() -> Routine {
        co_await EndOfFrame();
        host->log.push_back("end " + std::to_string(Time::frameCount()));
    };
    // Drops what LateUpdate logged during set-up, so that only the next frame is compared.
    host->log.clear();
    host->StartRoutine(routine());
    Frame::Step();
    EXPECT_THAT(host->log, ElementsAre("late", "end " + std::to_string(Time::frameCount())));
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    bool flag = false;
    std::vector<std::string> steps;
    auto inner = [&]() -> Routine {
        steps.push_back("inner begins");
        co_await WaitUntil([&] { return flag; });
        steps.push_back("inner ends");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        steps.push_back("outer goes on");
    };
    host->StartRoutine(outer());
    Frame::Steps(3);
    EXPECT_THAT(steps, ElementsAre("inner begins"));
    flag = true;
    Frame::Step();
    // One step is enough for both: the outer routine goes on in the frame its inner one ends,
    // without a frame's delay.
    EXPECT_THAT(steps, ElementsAre("inner begins", "inner ends", "outer goes on"));
    EXPECT_EQ(Scheduler::runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheirComponentIsDisabledOrDestroyed) {
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    };
    host->StartRoutine(forever());
    Frame::Steps(2);
    EXPECT_EQ(ticks, 2);
    host->node().SetActive(false);
    host->node().SetActive(true);
    Frame::Steps(2);
    EXPECT_EQ(ticks, 2) << "deactivation cancelled it for good";

    host->StartRoutine(forever());
    // Destruction is put off, so the routine still gets one tick in the next step, taking ticks
    // from 2 to 3.
    host->node().Destroy();
    Frame::Step();
    EXPECT_EQ(ticks, 3) << "runs in the frame its node is queued for destruction";
    Frame::Steps(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Scheduler::runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    int after = 0;
    auto self = [&]() -> Routine {
        co_await NextFrame();
        // Stopping cannot cut off code that is already running: the first increment still happens,
        // and the routine never gets past the wait after it.
        host->StopAllRoutines();
        ++after;
        co_await NextFrame();
        ++after;
    };
    host->StartRoutine(self());
    Frame::Steps(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, ScheduledTasksRunOnceInGameTimeAndDieWithTheirOwner) {
    std::vector<std::string> ran;
    Scheduler::Schedule(*host, 0.1f, [&] { ran.push_back("a"); });
    const auto b = Scheduler::Schedule(*host, 0.1f, [&] { ran.push_back("b"); });
    host->Invoke(0, [&] { ran.push_back("invoke"); });
    Scheduler::Cancel(b);
    Frame::Step();
    EXPECT_THAT(ran, ElementsAre("invoke")) << "delay 0 waits for the next frame";
    // A delay of 0.1 s is 6 frames: one step above and these four make 5, so "a" is not due until
    // the next one.
    Frame::Steps(4);
    EXPECT_THAT(ran, ElementsAre("invoke"));
    Frame::Step();
    EXPECT_THAT(ran, ElementsAre("invoke", "a"));
    Frame::Steps(10);
    EXPECT_EQ(ran.size(), 2u);

    host->Invoke(0.1f, [&] { ran.push_back("cancelled"); });
    EXPECT_TRUE(host->IsInvoking());
    host->CancelInvoke();
    auto shared = std::make_shared<int>(0);
    // The closure holds a second reference to the value, so a count of 1 later proves that the
    // closure itself was destroyed, not merely skipped.
    Scheduler::Schedule(*host, 1, [shared] {});
    host->node().Destroy();
    Frame::Step();
    EXPECT_EQ(shared.use_count(), 1) << "the task's closure is released with its owner";
    // 80 frames are more than the 60 that the one-second task would have needed.
    Frame::Steps(80);
    EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
