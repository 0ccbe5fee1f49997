#include <gtest/gtest.h>

#include "ui/CUtils.h"

namespace {

// The control point sits |delta| off the midpoint, on the right of the flight for a negative
// delta, whatever the direction of flight.
TEST(CUtilsTest, MiddlePointBendsToTheRightForNegativeOffsets) {
    struct Case {
        engine::Vec3 begin, end;
        float delta;
        engine::Vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, -0.3f, {1, -0.3f, 0}},  // flying right: right is down
        {{0, 0, 0}, {0, 4, 0}, -0.3f, {0.3f, 2, 0}},   // flying up: right is +x
        {{2, 2, 0}, {0, 0, 0}, 0.4f, {1 + 0.4f * 0.70711f, 1 - 0.4f * 0.70711f, 0}},
        {{1, 1, 5}, {1, 1, 5}, -0.4f, {1, 1, 5}},  // no flight: the point itself
    };
    for (const auto& c : cases) {
        const engine::Vec3 p = CUtils::GetMiddlePoint(c.begin, c.end, c.delta);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
    }
}

}  // namespace
