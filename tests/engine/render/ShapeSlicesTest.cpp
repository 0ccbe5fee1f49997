#include "engine/render/ShapeSlices.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ShapeCache.h"

namespace engine {
namespace {

// Drawn from its pieces, a shape must come out as its whole texture would: every pixel of the
// box in exactly one piece, a solid piece only where the shape covers wholly, and a copied one
// from a texel of the same coverage.
TEST(ShapeSlices, PiecesTileTheShapeAndCopyTexelsOfTheSameCoverage) {
    struct Case {
        int w, h;
        float radius;
        double solidAtLeast;  // of the box's pixels
    };
    const Case cases[] = {
        {600, 500, 30, 0.98},     // a card
        {540, 580, 30.5f, 0.98},  // odd radius
        {97, 233, 12, 0.9},       // odd sides
        {150, 150, 0, 0.99},      // square corners
        {400, 400, 200, 0.6},     // a disc: 0.785 of its box
        {401, 401, 200.5f, 0.6},  // odd disc
        {520, 520, 260, 0.6},     // the largest ring
        {280, 72, 36, 0.6},       // a pill: its radius clamped by the height
        {300, 95, 999, 0.6},      // radius clamped, odd height
        {160, 160, 80, 0.5},      // the smallest disc sliced
        {140, 140, 20, 0},        // small: one copy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " r" << c.radius);
        const ShapeSlices::Plan plan = ShapeSlices::For(c.w, c.h, c.radius);
        ASSERT_FALSE(plan.pieces.empty());
        std::vector<int> hits(static_cast<std::size_t>(c.w * c.h), 0);
        long solid = 0;
        for (const ShapeSlices::Piece& p : plan.pieces) {
            ASSERT_GT(p.dst.w, 0);
            ASSERT_GT(p.dst.h, 0);
            ASSERT_GE(p.dst.x, 0);
            ASSERT_GE(p.dst.y, 0);
            ASSERT_LE(p.dst.x + p.dst.w, c.w);
            ASSERT_LE(p.dst.y + p.dst.h, c.h);
            if (!p.solid) {
                ASSERT_EQ(p.src.w, p.dst.w);
                ASSERT_EQ(p.src.h, p.dst.h);
                ASSERT_GE(p.src.x, 0);
                ASSERT_GE(p.src.y, 0);
                ASSERT_LE(p.src.x + p.src.w, plan.textureWidth);
                ASSERT_LE(p.src.y + p.src.h, plan.textureHeight);
            }
            solid += p.solid ? static_cast<long>(p.dst.w) * p.dst.h : 0;
            for (int y = 0; y < p.dst.h; ++y)
                for (int x = 0; x < p.dst.w; ++x) {
                    const int bx = p.dst.x + x, by = p.dst.y + y;
                    ++hits[static_cast<std::size_t>(by * c.w + bx)];
                    const int want = ShapeCache::Coverage(bx, by, c.w, c.h, c.radius);
                    if (p.solid)
                        ASSERT_EQ(want, 255) << "solid at " << bx << "," << by;
                    else
                        ASSERT_EQ(ShapeCache::Coverage(p.src.x + x, p.src.y + y, plan.textureWidth,
                                                       plan.textureHeight, c.radius),
                                  want)
                            << "copied at " << bx << "," << by;
                }
        }
        for (int i = 0; i < c.w * c.h; ++i) ASSERT_EQ(hits[static_cast<std::size_t>(i)], 1) << i;
        EXPECT_GE(static_cast<double>(solid) / (c.w * c.h), c.solidAtLeast);
        EXPECT_LE(plan.pieces.size(), 24u) << "each piece is a command of its own";
    }
}

// Rounded rectangles of one radius share the texture of their corners: a card or a cell that
// grows in an animation makes no texture per size.
TEST(ShapeSlices, RoundedRectanglesOfOneRadiusShareOneSmallTexture) {
    for (const int w : {200, 201, 300, 720})
        for (const int h : {100, 101, 400}) {
            const ShapeSlices::Plan plan = ShapeSlices::For(w, h, 20);
            EXPECT_EQ(plan.textureWidth, 42) << w << "x" << h;
            EXPECT_EQ(plan.textureHeight, 42) << w << "x" << h;
        }
    const ShapeSlices::Plan disc = ShapeSlices::For(300, 300, 150);
    EXPECT_EQ(disc.textureWidth, 300) << "a circle's outline runs everywhere: its own size";
    EXPECT_TRUE(ShapeSlices::For(0, 10, 2).pieces.empty());
}

}  // namespace
}  // namespace engine
