/*
 * Checks who gets called when listeners come and go, also in the middle of a raise. A listener
 * lives as long as its Subscription, unless it was added with AddForever.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

TEST(EventTest, ListenersAddedOrRemovedDuringRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one changes both from inside its call.
    Subscription second, late;
    auto first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Reset();  // not called after removal, even in this raise
        if (!late.active())
            late = event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first 1"));
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "first 2", "late 2"));
    // The first and the late listener remain; the removed one no longer counts.
    EXPECT_EQ(event.listenerCount(), 2u);
}

TEST(EventTest, ListenerRemovingItselfAndSubscriptionsOutlivingTheEvent) {
    Subscription keep;
    int count = 0;
    {
        Event<> event;
        event.Raise();  // nobody listens: nothing happens
        keep = event.Add([&] {
            ++count;
            // Drops the subscription from inside its own call, so the second raise finds no
            // listener and the count stays at 1.
            keep.Reset();
        });
        event.Raise();
        event.Raise();
        EXPECT_EQ(count, 1);
        // Left active on purpose, so that the event is destroyed while a subscription to it still
        // exists.
        keep = event.Add([&] { ++count; });
    }
    keep.Reset();  // the event is gone; must not touch it
    EXPECT_FALSE(keep.active());
}

TEST(EventTest, DroppingTheSubscriptionRemovesTheListener) {
    Event<> event;
    int count = 0;
    {
        auto sub = event.Add([&] { ++count; });
    }
    event.AddForever([&] { count += 10; });
    event.Raise();
    // The scoped listener would have made this 11.
    EXPECT_EQ(count, 10);
}

}  // namespace
