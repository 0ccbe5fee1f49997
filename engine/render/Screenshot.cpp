/*
 * Turns a frame into a PNG file in two stages. The renderer overload reads the current render
 * target into a temporary ARGB8888 surface and passes it on; the surface overload checks the pixel
 * format and streams the rows through PngWriter.
 */
#include "engine/render/Screenshot.h"

#include <memory>

#include "engine/render/PngWriter.h"

namespace engine {

bool Screenshot::Save(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no output to capture: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         surface->pixels, surface->pitch) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    return Save(*surface, path, error);
}

bool Screenshot::Save(const SDL_Surface& surface, const std::string& path, std::string& error) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        error = "cannot write " + path + ": not a 32-bit ARGB frame";
        return false;
    }
    PngWriter png;
    // The chain stops at the first step that fails, so no rows go to a file that did not open and
    // error is left to the failing step.
    return png.Open(path, surface.w, surface.h, error) &&
           png.Write(surface.pixels, surface.pitch, surface.h, error) && png.Finish(error);
}

}  // namespace engine
