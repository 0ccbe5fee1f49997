#pragma once

#include <SDL.h>

namespace engine {

// A software renderer drawing into a surface of its own, for tests that read its pixels back.
struct SoftwareTarget {
    SoftwareTarget(int width, int height, Uint32 format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~SoftwareTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace engine
