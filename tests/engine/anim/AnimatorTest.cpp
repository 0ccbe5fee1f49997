/*
 * Tests the animator on a small dialog with a resting state, a timed one that returns to it and a
 * timed one that leads nowhere. The fixture builds the scene before each test and records the
 * states entered and the last sampled time. The tests then step frames of 1/60 second, so Show's
 * 0.5 seconds take 30 of them.
 */
#include <gmock/gmock.h>

#include "../core/EngineFixture.h"
#include "engine/anim/Animator.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class AnimatorTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene& s = LoadNow(0, [this](Scene& s) {
            auto& a = s.CreateRoot("Dialog").AddComponent<Animator>();
            a.AddState("Idle", 0);
            a.AddState("Show", 0.5f, "Idle").sample = [this](float t) { shown = t; };
            a.AddState("Hide", 0.3f);
            a.AddTransition("", "show", "Show");
            a.AddTransition("Idle", "hide", "Hide");
            // Subscribed while the scene is being built, early enough to catch the entry into Idle
            // that the first test expects at the head of the list.
            entered = a.stateEntered.Add([this](const std::string& n) { states.push_back(n); });
        });
        anim = s.Find("Dialog")->GetComponent<Animator>();
    }
    Animator* anim = nullptr;
    Subscription entered;
    std::vector<std::string> states;
    // Outside the sampled range of 0 to 1, so it shows that Show has not been sampled yet.
    float shown = -1;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndTimedStatesGoOn) {
    EXPECT_EQ(anim->currentStateName(0), "Idle") << "the first state is entered on creation";
    anim->SetTrigger("show");
    EXPECT_TRUE(anim->IsInState("Show"));
    // 15 frames are 0.25 seconds, half of Show, so the sampled time is 0.5.
    Frame::Steps(15);
    EXPECT_NEAR(shown, 0.5f, 1e-3f);
    anim->SetTrigger("hide");
    EXPECT_TRUE(anim->IsInState("Show")) << "no hide transition from Show: the trigger waits";
    Frame::Steps(15);
    EXPECT_FLOAT_EQ(shown, 1);
    Frame::Step();
    EXPECT_EQ(anim->currentStateName(), "Hide") << "back in Idle, the waiting trigger fires";
    // 60 frames are a full second, well past Hide's 0.3.
    Frame::Steps(60);
    EXPECT_EQ(anim->currentStateName(), "Hide") << "a state without a follower holds";
    EXPECT_THAT(states, ElementsAre("Idle", "Show", "Idle", "Hide"));
}

TEST_F(AnimatorTest, PlayRestartsAStateAndUnknownNamesAreLogged) {
    anim->SetTrigger("show");
    Frame::Steps(20);
    // Show has 10 frames left here. The restart gives it 30 again, so it must survive 29 more and
    // end on the next.
    anim->Play("Show");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
    Frame::Steps(29);
    EXPECT_TRUE(anim->IsInState("Show"));
    Frame::Step();
    EXPECT_TRUE(anim->IsInState("Idle"));
    anim->Play("Nope");
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_TRUE(Log::Contains("no state Nope"));
    // From Idle the transition happens within SetTrigger, so no frame is stepped before the check.
    anim->SetTrigger("hide");
    anim->ResetTrigger("show");
    EXPECT_EQ(anim->currentStateName(), "Hide");
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsTheAnimation) {
    anim->SetTrigger("show");
    Time::SetTimeScale(0);
    Frame::Steps(100);
    EXPECT_TRUE(anim->IsInState("Show"));
    anim->SetUnscaledTime(true);
    // One frame more than Show needs; had the 100 held frames counted, it would have ended before.
    Frame::Steps(31);
    EXPECT_TRUE(anim->IsInState("Idle"));
}

}  // namespace
