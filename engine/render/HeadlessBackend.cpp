/*
 * Remembers the scenes last passed to Render and draws them when a screenshot is asked for,
 * through a software renderer made on the first request and reused by later ones.
 */
#include "engine/render/HeadlessBackend.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Screenshot.h"

namespace engine {

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
    // The order matters: the Renderer destroys textures that belong to the SDL renderer, which in
    // turn draws into the surface.
    renderer_.reset();
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessBackend::SaveScreenshot(const std::string& path, std::string& error) {
    // Until Render has been called, the global scene manager stands in.
    SceneManager* scenes = scenes_ ? scenes_ : SceneManager::instance;
    if (!scenes) {
        error = "no scenes to draw";
        return false;
    }
    if (!software_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, screenWidth(), screenHeight(), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface_) software_ = SDL_CreateSoftwareRenderer(surface_);
        if (!software_) {
            error = std::string("no software renderer: ") + SDL_GetError();
            return false;
        }
        renderer_ = std::make_unique<Renderer>(software_);
    }
    renderer_->Draw(*scenes, screenWidth(), screenHeight());
    SDL_RenderPresent(software_);
    return Screenshot::Save(software_, path, error);
}

}  // namespace engine
