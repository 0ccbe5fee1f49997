/*
 * Runs SessionBus::Decide over a table of bus addresses and flags, passed in as values so that the
 * test's own environment plays no part.
 */
#include "engine/render/SessionBus.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SessionBus, DisablesTheBusOnlyWhereNothingCouldHaveGivenOne) {
    using Choice = SessionBus::Choice;
    // A null address means the variable is unset, while "" means it is set but empty. Only an
    // unset address with both flags false gives Disabled.
    const struct {
        const char* address;
        bool runtimeBus, launcher;
        Choice choice;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", false, false, Choice::Kept},
        {"unix:path=/run/user/1000/bus", true, true, Choice::Kept},
        {nullptr, true, false, Choice::Kept},  // the user's systemd bus
        {nullptr, false, true, Choice::Kept},  // autolaunched, as before
        {"", false, false, Choice::Kept},      // the player's own, even empty
        {nullptr, false, false, Choice::Disabled},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionBus::Decide({c.address, c.runtimeBus, c.launcher}), c.choice)
            << (c.address ? c.address : "(unset)") << " " << c.runtimeBus << c.launcher;
}

}  // namespace
}  // namespace engine
