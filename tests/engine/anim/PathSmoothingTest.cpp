#include <gmock/gmock.h>

#include "engine/anim/PathSmoothing.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(PathSmoothingTest, OpenPathAgainstHandComputedPoints) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // Extended by mirrored ends: (-1,-1) (0,0) (1,1) (2,0) (3,-1); 5 * 8 samples, t = i / 40.
    const auto ext = ExtendPathEnds(points);
    ASSERT_EQ(ext.size(), 5u);
    ExpectNear(ext.front(), {-1, -1, 0});
    ExpectNear(ext.back(), {3, -1, 0});

    const auto smooth = SmoothPath(points);
    ASSERT_EQ(smooth.size(), 40u);
    // t = 10/40: first segment, u = 0.5: 0.5 * ((-a+c) * 0.5 + ...) worked out by hand.
    ExpectNear(smooth[9], {0.5f, 0.625f, 0});
    ExpectNear(smooth[19], {1, 1, 0});  // t = 0.5 lands on the middle point
    ExpectNear(smooth[39], {2, 0, 0});  // t = 1 ends on the last point
    // t = 1/40: u = 0.05 into the first segment.
    const float u = 0.05f;
    const float y = 0.5f * (-2 * u * u * u + 2 * u * u + 2 * u);
    ExpectNear(smooth[0], {u, y, 0});
}

TEST(PathSmoothingTest, ClosedPathWrapsAndDegenerateInputs) {
    const std::vector<Vec3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    const auto ext = ExtendPathEnds(loop);
    ASSERT_EQ(ext.size(), 6u);
    ExpectNear(ext.front(), {1, 1, 0});  // the point before the last
    ExpectNear(ext.back(), {1, 0, 0});   // the second point
    EXPECT_EQ(SmoothPath(loop).size(), 48u);
    ExpectNear(SmoothPath(loop).back(), {0, 0, 0});

    const std::vector<Vec3> one{{4, 5, 6}};
    EXPECT_EQ(SmoothPath(one), one);
    EXPECT_TRUE(SmoothPath({}).empty());

    const std::vector<Vec3> two{{0, 0, 0}, {4, 0, 0}};
    const auto line = SmoothPath(two);
    ASSERT_EQ(line.size(), 32u);
    for (const Vec3& p : line) EXPECT_NEAR(p.y, 0, 1e-6f);
    ExpectNear(line.back(), {4, 0, 0});
}

}  // namespace
