/*
 * Checks that injected input stays queued until BeginFrame, which folds it into one snapshot for
 * the frame. Down, up, back and scroll values last for that one frame, while the held state and
 * the position carry over to the next.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

TEST(InputTest, QueuedEventsBecomeOneSnapshotPerFrame) {
    Input in;
    in.InjectPointerDown({10, 20});
    EXPECT_FALSE(in.GetPointer()) << "nothing before the frame drains the queue";
    in.BeginFrame();
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    EXPECT_EQ(in.pointerPosition(), Vec2(10, 20));
    in.InjectPointerMove({30, 40});
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    EXPECT_EQ(in.pointerPosition(), Vec2(30, 40));
    in.InjectPointerUp({35, 45});
    in.InjectBack();
    in.BeginFrame();
    EXPECT_TRUE(in.GetPointerUp());
    // The release ends the held state in the same snapshot that reports it.
    EXPECT_FALSE(in.GetPointer());
    EXPECT_TRUE(in.GetBackDown());
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerUp());
    EXPECT_FALSE(in.GetBackDown());

    // A tap inside one frame is both down and up.
    in.InjectPointerDown({1, 1});
    in.InjectPointerUp({2, 2});
    in.BeginFrame();
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointerUp());
    EXPECT_FALSE(in.GetPointer());
    // The press position is kept apart from the current one, so the release at (2, 2) leaves it at
    // (1, 1).
    EXPECT_EQ(in.pointerDownPosition(), Vec2(1, 1));
    // A release without a press is no release.
    in.InjectPointerUp({3, 3});
    in.BeginFrame();
    EXPECT_FALSE(in.GetPointerUp());
}

TEST(InputTest, WheelStepsAddUpForOneFrameAndTheBackKeyCanBeTaken) {
    Input in;
    in.InjectScroll({5, 6}, 1);
    in.InjectScroll({7, 8}, 2);
    in.InjectBack();
    in.BeginFrame();
    // Steps 1 and 2 are summed to 3, while the position is that of the last event.
    EXPECT_EQ(in.scrollDelta(), 3);
    EXPECT_EQ(in.scrollPosition(), Vec2(7, 8));
    EXPECT_TRUE(in.GetBackDown());
    // Taking the key clears it for the rest of this frame, so later readers no longer see it.
    in.TakeBack();
    EXPECT_FALSE(in.GetBackDown());
    in.BeginFrame();
    EXPECT_EQ(in.scrollDelta(), 0);
}

}  // namespace
