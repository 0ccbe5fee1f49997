/*
 * Checks the rounded shapes that ShapeCache makes as textures: how they are keyed, when they are
 * dropped, and what their pixels hold. Coverage, a function of pixel, size and radius, is first
 * tested by itself and then serves as the reference for the drawn textures. The drawing tests
 * share a 64 x 64 software target and read its surface after each present. Frames are marked by
 * EndFrame, which both trims the cache and restarts the count from created().
 */
#include "engine/render/ShapeCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "SoftwareTarget.h"

namespace engine {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

class ShapeCacheTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(target_, nullptr); }
    SoftwareTarget software_{64, 64, SDL_PIXELFORMAT_ARGB8888};
    SDL_Surface* surface_ = software_.surface;
    SDL_Renderer* target_ = software_.renderer;
};

TEST_F(ShapeCacheTest, MakesEachShapeOnceAndKeysBySizeAndRadius) {
    ShapeCache cache(target_, false);
    SDL_Texture* a = cache.Get(40, 30, 8, kWhite);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.Get(40, 30, 8.1f, kWhite), a) << "radius kept to half pixels";
    // A radius can't exceed half the shorter side, so 99 becomes 30 / 2 = 15 and both calls share
    // one texture.
    EXPECT_EQ(cache.Get(40, 30, 99, kWhite), cache.Get(40, 30, 15, kWhite))
        << "radius clamped to the shape";
    EXPECT_NE(cache.Get(40, 30, 9, kWhite), a);
    EXPECT_NE(cache.Get(30, 40, 8, kWhite), a);
    EXPECT_NE(cache.Get(40, 31, 8, kWhite), a);
    // The five are 40 x 30 with radius 8, 15 and 9, then 30 x 40 and 40 x 31 with radius 8.
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_EQ(cache.created(), 5);
    int w = 0, h = 0;
    SDL_QueryTexture(a, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    cache.EndFrame();
    EXPECT_EQ(cache.Get(40, 30, 8, kWhite), a);
    EXPECT_EQ(cache.created(), 0);
    // A side of zero or one far too large gives null, so a caller has to be ready for no texture.
    EXPECT_EQ(cache.Get(0, 30, 8, kWhite), nullptr);
    EXPECT_EQ(cache.Get(70000, 30, 8, kWhite), nullptr);
}

TEST_F(ShapeCacheTest, DropsIdleShapesOverBudgetLeastRecentFirstButNeverThisFramesOnes) {
    // The budget counts pixels, not shapes or bytes.
    ShapeCache cache(target_, false, 3 * 100);  // three 10 x 10 shapes
    cache.Get(10, 10, 2, kWhite);
    cache.EndFrame();
    cache.Get(10, 10, 3, kWhite);
    cache.EndFrame();
    SDL_Texture* third = cache.Get(10, 10, 4, kWhite);
    cache.Get(10, 10, 3, kWhite);  // used again: newer than the first
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 3u);

    // A fourth shape brings the total to 400 pixels, so the end of the frame drops one. Radius 2
    // was last used in the first frame, radius 3 and 4 in the third, so radius 2 goes.
    cache.Get(10, 10, 5, kWhite);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.pixels(), 300);
    EXPECT_EQ(cache.Get(10, 10, 4, kWhite), third) << "kept";
    EXPECT_EQ(cache.created(), 0);
    cache.Get(10, 10, 2, kWhite);
    EXPECT_EQ(cache.created(), 1) << "the least recently used one was dropped";

    // One frame needing more than the budget keeps all it drew until they go idle.
    cache.EndFrame();
    // Five shapes of 400 pixels make 2000, far over the budget of 300, yet all were used in this
    // frame and stay. In the next frame only radius 0 is used: the other four go, and it remains
    // although its 400 pixels still exceed the budget.
    for (int r = 0; r < 5; ++r) cache.Get(20, 20, static_cast<float>(r), kWhite);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 5u);
    cache.Get(20, 20, 0, kWhite);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.pixels(), 400);
}

TEST(ShapeCache, SharedSidesCoverNearbySizesWithinASixteenth) {
    int distinct = 0, last = 0;
    for (int side = 1; side <= 2000; ++side) {
        // The shared side is never smaller than the one asked for and exceeds it by at most a
        // sixteenth, or by 1 for small sides: 160 may become 170 at most. It never falls as the
        // side grows, so counting its changes counts the distinct sizes.
        const int shared = ShapeCache::SharedSide(side);
        ASSERT_GE(shared, side);
        ASSERT_LE(shared - side, std::max(1, side / 16)) << side;
        ASSERT_GE(shared, last) << side;
        distinct += shared != last;
        last = shared;
    }
    EXPECT_EQ(ShapeCache::SharedSide(20), 20);
    EXPECT_LT(distinct, 400) << "a growing shape reuses textures";
}

TEST(ShapeCoverage, IsSolidInsideClearOutsideAndFadesAcrossTheOutline) {
    struct Case {
        int x, y, w, h;
        float radius;
        int lo, hi;
        const char* what;
    };
    // The bounds leave room for how the edge is smoothed. For radius 8 the arc's centre is at 8,8;
    // the middle of pixel 2,2 is 5.5 from it on each axis, about 7.78 away and just inside the
    // outline, so its coverage is partial. The middle of pixel 0,0 is about 10.6 away and gets
    // none.
    const Case cases[] = {
        {20, 15, 40, 30, 8, 255, 255, "centre"},
        {0, 15, 40, 30, 8, 255, 255, "straight edge pixel is whole"},
        {20, 0, 40, 30, 8, 255, 255, "top edge"},
        {0, 0, 40, 30, 8, 0, 0, "corner cut off"},
        {39, 29, 40, 30, 8, 0, 0, "opposite corner cut off"},
        {0, 0, 40, 30, 0, 255, 255, "square corner"},
        // 45 degrees on the arc: the outline crosses the pixel.
        {2, 2, 40, 30, 8, 60, 200, "arc pixel partly covered"},
        {2, 27, 40, 30, 8, 60, 200, "lower arc the same"},
        {10, 10, 21, 21, 10.5f, 255, 255, "odd circle centre"},
        {0, 10, 21, 21, 10.5f, 180, 255, "odd circle side"},
        {0, 0, 21, 21, 10.5f, 0, 0, "odd circle corner"},
        {3, 2, 21, 21, 10.5f, 50, 200, "odd circle on its arc"},
    };
    for (const Case& c : cases) {
        const int a = ShapeCache::Coverage(c.x, c.y, c.w, c.h, c.radius);
        EXPECT_GE(a, c.lo) << c.what;
        EXPECT_LE(a, c.hi) << c.what;
    }
    // Symmetric under both mirrors.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int a = ShapeCache::Coverage(x, y, 40, 30, 8);
            ASSERT_EQ(a, ShapeCache::Coverage(39 - x, y, 40, 30, 8)) << x << "," << y;
            ASSERT_EQ(a, ShapeCache::Coverage(x, 29 - y, 40, 30, 8)) << x << "," << y;
        }
}

TEST_F(ShapeCacheTest, ColourIsBakedInOrTintedAndCopiesTheSameEitherWay) {
    // The flag chooses between one white-based texture tinted on request and a texture for each
    // colour.
    ShapeCache tinted(target_, false), baked(target_, true);
    const SDL_Color orange{255, 128, 0, 200}, blue{0, 0, 255, 255};
    EXPECT_EQ(tinted.Get(40, 30, 8, orange), tinted.Get(40, 30, 8, blue));
    EXPECT_NE(baked.Get(40, 30, 8, orange), baked.Get(40, 30, 8, blue));
    EXPECT_EQ(baked.Get(40, 30, 8, orange), baked.Get(40, 30, 8, orange));

    for (ShapeCache* cache : {&tinted, &baked}) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        const SDL_Rect dst{0, 0, 40, 30};
        // The tinted cache hands out the same texture for orange and blue, so the copy comes
        // straight after the Get for its own colour.
        SDL_RenderCopy(target_, cache->Get(40, 30, 8, orange), nullptr, &dst);
        SDL_RenderPresent(target_);
        const auto* px = static_cast<const Uint32*>(surface_->pixels);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(px[y * surface_->pitch / 4 + x], surface_->format, &r, &g, &b);
                // Over black, a channel ends up as colour times alpha times coverage. Where
                // coverage is full, orange gives red 200 and green about 100.
                const double a = ShapeCache::Coverage(x, y, 40, 30, 8) * 200 / 255.0;
                ASSERT_NEAR(r, a, 3) << x << "," << y << (cache->bakesColors() ? " baked" : "");
                ASSERT_NEAR(g, a * 128 / 255, 3) << x << "," << y;
                ASSERT_EQ(b, 0);
            }
    }
}

// The texels themselves, through a plain copy: every one is the coverage at that pixel times the
// colour's alpha, whatever the shape's parity, radius or clamping (the corners are computed once
// and mirrored).
TEST_F(ShapeCacheTest, EveryTexelIsTheCoverageOfItsPixel) {
    struct Case {
        int w, h;
        float radius;
        Uint8 alpha;
    };
    // The sizes mix odd and even sides, a radius of 0, one of 100 that has to be clamped, and a
    // single pixel. None is larger than the 64 x 64 target.
    const Case cases[] = {{40, 30, 8, 200},  {33, 33, 16.5f, 255}, {64, 64, 32, 64},
                          {21, 41, 0, 255},  {7, 5, 100, 255},     {1, 1, 0.5f, 1},
                          {50, 9, 4.5f, 128}};
    ShapeCache cache(target_, true);
    for (const Case& c : cases) {
        const SDL_Color color{20, 140, 220, c.alpha};
        SDL_Texture* texture = cache.Get(c.w, c.h, c.radius, color);
        ASSERT_NE(texture, nullptr);
        // Without blending the copy writes the texel as it is, alpha included. The mode is set
        // back afterwards because the texture still belongs to the cache.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect dst{0, 0, c.w, c.h};
        SDL_RenderCopy(target_, texture, nullptr, &dst);
        SDL_RenderPresent(target_);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const auto* px = static_cast<const Uint32*>(surface_->pixels);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // Adding 127 before the division rounds to the nearest level: coverage 99 with
                // alpha 128 gives 49.7, which becomes 50 rather than 49.
                const Uint32 a =
                    (ShapeCache::Coverage(x, y, c.w, c.h, c.radius) * c.alpha + 127) / 255;
                // 0x148cdc is the colour 20, 140, 220. It is expected unchanged even where the
                // alpha is 0, so the texels aren't premultiplied.
                ASSERT_EQ(px[y * surface_->pitch / 4 + x], (a << 24) | 0x148cdcu)
                    << c.w << "x" << c.h << " r" << c.radius << " at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace engine
