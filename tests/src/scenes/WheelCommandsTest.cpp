#include <gtest/gtest.h>

#include "scenes/WheelCommands.h"

namespace {

TEST(WheelCommandsTest, EachLetterTakesTheFirstUnusedSlotThatHoldsIt) {
    struct Case {
        std::u32string wheel, word;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {U"كتبتا", U"كتب", {0, 1, 2}},
        {U"كتبتا", U"تت", {1, 3}},      // a repeated letter moves on to its second slot
        {U"كتبتا", U"اتك", {4, 1, 0}},  // any order
        {U"كتبتا", U"تتت", {}},         // only two of them on the wheel
        {U"كتبتا", U"كم", {}},
        {U"كتب", U"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotsSpelling(c.wheel, c.word), c.slots);
}

}  // namespace
