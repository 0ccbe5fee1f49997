#include "engine/render/DrawList.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A copy the renderer scales is redrawn whole when a change touches part of it (part of it
// would be sampled a pixel off), whether it was given a whole-pixel or a fractional rectangle.
TEST(DrawList, AChangeTouchingPartOfAScaledCopyRedrawsAllOfIt) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    SDL_Texture* art =
        SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 36, 36);
    ASSERT_NE(art, nullptr);
    struct Case {
        bool fractional;
        SDL_Rect copy;
        bool wholeExpected;
    };
    const Case cases[] = {{false, {10, 10, 34, 34}, true},
                          {true, {10, 10, 34, 34}, true},
                          {false, {10, 10, 36, 36}, false}};
    for (const Case& c : cases) {
        DrawList list;
        for (Uint8 shade : {100, 200}) {
            list.Begin(100, 100);
            if (c.fractional)
                list.CopyF(art,
                           {static_cast<float>(c.copy.x), static_cast<float>(c.copy.y),
                            static_cast<float>(c.copy.w), static_cast<float>(c.copy.h)},
                           {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
            else
                list.Copy(art, c.copy, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
            list.Fill({38, 38, 10, 10}, {shade, 0, 0, 255});  // overlaps the copy's corner
            list.Replay(target, true);
        }
        ASSERT_EQ(list.damage().size(), 1u);
        const SDL_Rect d = list.damage()[0];
        SDL_Rect both;
        SDL_IntersectRect(&d, &c.copy, &both);
        const bool whole = SDL_RectEquals(&both, &c.copy);
        EXPECT_EQ(whole, c.wholeExpected)
            << (c.fractional ? "fractional " : "whole-pixel ") << c.copy.w << " wide: damage "
            << d.x << "," << d.y << " " << d.w << "x" << d.h;
    }
    SDL_DestroyTexture(art);
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
