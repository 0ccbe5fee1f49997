#include <gtest/gtest.h>

#include "driver/WheelCommands.h"

#include "engine/ui/Canvas.h"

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
        {U"سأل", U"سال", {0, 1, 2}},   // a bare alef takes the hamza seat
        {U"أكلا", U"اكل", {3, 1, 2}},  // the letter as written comes first
        {U"أكل", U"ةكل", {}},          // ة is no ه and no alef
    };
    for (const auto& c : cases) EXPECT_EQ(SlotsSpelling(c.wheel, c.word), c.slots);
}

// A scripted finger lands on the slot however big the window is: the swipe handler, reading
// the pointer back through the letterboxed canvas, finds the same world point.
TEST(WheelCommandsTest, SlotPointerPositionFollowsTheScreenSize) {
    using engine::Canvas;
    const engine::Vec3 slots[] = {{0, -2.5f, 90}, {1.4f, -1.1f, 90}, {-1.9f, -3.8f, 90}};
    const engine::Vec2 screens[] = {{720, 1280}, {553, 984}, {1280, 1024}, {360, 640}};
    for (auto size : screens) {
        for (auto w : slots) {
            const engine::Vec2 p = SlotPointerPosition(w, size);
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, size.x);
            const engine::Vec3 back = Canvas::CanvasToWorld(Canvas::ScreenToCanvas(p, size));
            EXPECT_NEAR(back.x, w.x, 1e-3) << size.x << "x" << size.y;
            EXPECT_NEAR(back.y, w.y, 1e-3) << size.x << "x" << size.y;
        }
    }
}

}  // namespace
