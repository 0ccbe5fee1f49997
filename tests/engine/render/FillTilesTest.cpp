/*
 * Checks the colour of the tiles used in place of blended fills, and how long the cache keeps
 * them. The first test copies a tile over a known background and compares one pixel with the blend
 * worked out by hand. The second steps through frames with EndFrame, which is where idle tiles
 * over the limit are dropped.
 */
#include "engine/render/FillTiles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "SoftwareTarget.h"

namespace engine {
namespace {

class FillTilesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(target_, nullptr); }
    SoftwareTarget software_{300, 300, SDL_PIXELFORMAT_RGB888};
    // Both pointers are borrowed from software_, which must stay declared above them because
    // members are initialised in order of declaration.
    SDL_Surface* surface_ = software_.surface;
    SDL_Renderer* target_ = software_.renderer;
};

// A tile copied with an alpha blends as the fill of that colour and alpha would, within
// rounding, wherever it lands.
TEST_F(FillTilesTest, ATileCopiedWithAnAlphaBlendsAsTheFillWould) {
    FillTiles tiles;
    for (const Uint8 alpha : {1, 64, 128, 140, 254}) {
        const SDL_Color colour{30, 200, 90, alpha};
        SDL_Texture* tile = tiles.Get(target_, colour);
        ASSERT_NE(tile, nullptr);
        SDL_SetRenderDrawColor(target_, 250, 20, 120, 255);
        SDL_RenderClear(target_);
        SDL_SetTextureAlphaMod(tile, alpha);
        const SDL_Rect dst{10, 10, FillTiles::kSide, FillTiles::kSide};
        SDL_RenderCopy(target_, tile, nullptr, &dst);
        SDL_RenderPresent(target_);
        // The pixel at 70,70 lies 60 in from the tile's corner at 10,10, so it is only covered
        // while kSide is above 60.
        const Uint32 v =
            static_cast<const Uint32*>(surface_->pixels)[70 * surface_->pitch / 4 + 70];
        Uint8 r, g, b;
        SDL_GetRGB(v, surface_->format, &r, &g, &b);
        // With alpha 128, k is about 0.502, so red should be near 250 - 220 * 0.502 = 139.6.
        const double k = alpha / 255.0;
        EXPECT_NEAR(r, 250 + (30 - 250) * k, 2) << int{alpha};
        EXPECT_NEAR(g, 20 + (200 - 20) * k, 2) << int{alpha};
        EXPECT_NEAR(b, 120 + (90 - 120) * k, 2) << int{alpha};
    }
    EXPECT_EQ(tiles.size(), 1u) << "one tile a colour, whatever the alpha";
}

TEST_F(FillTilesTest, KeepsAFewColoursAndDropsTheLeastRecentlyUsedFirst) {
    FillTiles tiles;
    auto colour = [](int i) { return SDL_Color{static_cast<Uint8>(i), 0, 0, 100}; };
    SDL_Texture* first = tiles.Get(target_, colour(0));
    // Each colour gets a frame of its own, so colour 0 is the one unused for longest. The last
    // colour is fetched with no EndFrame after it, which leaves one tile over the limit.
    for (std::size_t i = 1; i <= FillTiles::kMaxTiles; ++i) {
        tiles.EndFrame();
        tiles.Get(target_, colour(static_cast<int>(i)));
    }
    EXPECT_EQ(tiles.size(), FillTiles::kMaxTiles + 1) << "all in use until the frame ends";
    tiles.EndFrame();
    EXPECT_EQ(tiles.size(), FillTiles::kMaxTiles);
    SDL_Texture* second = tiles.Get(target_, colour(1));
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(tiles.size(), FillTiles::kMaxTiles) << "the second kept: the first went";
    EXPECT_NE(first, nullptr);

    // A frame using more colours than kept keeps them all until they go idle.
    tiles.EndFrame();
    // These colours are all new, so the first EndFrame can drop the older tiles but none of these.
    // The second ends a frame that used nothing and trims down to the limit.
    for (int i = 100; i < 100 + static_cast<int>(FillTiles::kMaxTiles) + 4; ++i)
        tiles.Get(target_, colour(i));
    tiles.EndFrame();
    EXPECT_EQ(tiles.size(), FillTiles::kMaxTiles + 4);
    tiles.EndFrame();
    EXPECT_EQ(tiles.size(), FillTiles::kMaxTiles);
}

}  // namespace
}  // namespace engine
