/*
 * Checks that a set of centred discs joined into one texture looks the same as the discs drawn in
 * turn. Two software renderers start from the same background: one copies the joined stack, the
 * other copies a ShapeCache texture for each disc, and the two surfaces are then compared channel
 * by channel. A second test covers which pairs of sides may be joined.
 */
#include "engine/render/DiscStack.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/ShapeCache.h"

namespace engine {
namespace {

// One copy of the stack over a background gives the pixels of its discs drawn one by one (each
// from its own shape texture), within a level of rounding per disc.
TEST(DiscStack, OneCopyOfTheStackMatchesItsDiscsDrawnOneByOne) {
    const int side = 121;
    SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* each = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* toOne = SDL_CreateSoftwareRenderer(one);
    SDL_Renderer* toEach = SDL_CreateSoftwareRenderer(each);
    ASSERT_NE(toOne, nullptr);
    ASSERT_NE(toEach, nullptr);
    const std::vector<DiscStack::Disc> discs = {{121, {240, 180, 60, 64}},
                                                {101, {255, 250, 235, 95}},
                                                {81, {240, 180, 60, 126}},
                                                {61, {255, 250, 235, 156}},
                                                {21, {200, 40, 70, 255}}};
    for (SDL_Renderer* r : {toOne, toEach}) {
        SDL_SetRenderDrawColor(r, 20, 90, 100, 255);
        SDL_RenderClear(r);
    }
    {
        // The block ends the cache's life before the renderer is destroyed, because SDL frees a
        // renderer's textures along with it.
        DiscStack stacks(toOne);
        SDL_Texture* stack = stacks.Get(discs);
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stacks.Get(discs), stack) << "made once";
        const SDL_Rect box{0, 0, side, side};
        SDL_RenderCopy(toOne, stack, nullptr, &box);
        // SDL may queue draw commands; presenting flushes them, so the surface's pixels can be
        // read afterwards.
        SDL_RenderPresent(toOne);
    }
    {
        ShapeCache shapes(toEach, true);
        for (const DiscStack::Disc& disc : discs) {
            // All sides are odd like the 121 of the surface, so each inset is a whole number: the
            // disc of 21 starts at (121 - 21) / 2 = 50.
            const int inset = (side - disc.side) / 2;
            const SDL_Rect box{inset, inset, disc.side, disc.side};
            SDL_RenderCopy(toEach, shapes.Get(disc.side, disc.side, disc.side / 2.0f, disc.color),
                           nullptr, &box);
        }
        SDL_RenderPresent(toEach);
    }
    int worst = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // pitch counts bytes and a pixel takes 4, so pitch / 4 is the row length in pixels.
            const Uint32 a = static_cast<const Uint32*>(one->pixels)[y * one->pitch / 4 + x];
            const Uint32 b = static_cast<const Uint32*>(each->pixels)[y * each->pitch / 4 + x];
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                                 static_cast<int>((b >> shift) & 0xff)));
        }
    EXPECT_LE(worst, static_cast<int>(discs.size()));
    SDL_DestroyRenderer(toOne);
    SDL_DestroyRenderer(toEach);
    SDL_FreeSurface(one);
    SDL_FreeSurface(each);
}

// The inset is half the difference of the sides: 520 and 450 leave 35 on each side, while 520 and
// 451 would leave 34.5. Equal sides fit with no inset.
TEST(DiscStack, OnlyDiscsOnTheSameCentreInWholePixelsJoin) {
    EXPECT_TRUE(DiscStack::Fits(520, 450));
    EXPECT_TRUE(DiscStack::Fits(520, 520));
    EXPECT_FALSE(DiscStack::Fits(520, 451)) << "half a pixel off centre";
    EXPECT_FALSE(DiscStack::Fits(450, 520)) << "larger than the first";
}

}  // namespace
}  // namespace engine
