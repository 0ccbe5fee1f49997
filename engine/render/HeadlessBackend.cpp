#include "engine/render/HeadlessBackend.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/SceneManager.h"
#include "engine/render/Screenshot.h"

namespace engine {

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
    ReleaseCapture();
}

void HeadlessBackend::Render(SceneManager& scenes) {
    scenes_ = &scenes;
    if (software_ && ++idleFrames_ >= kIdleFrames) ReleaseCapture();
}

void HeadlessBackend::ReleaseCapture() {
    const bool held = software_ || surface_;
    renderer_.reset();
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
    software_ = nullptr;
    surface_ = nullptr;
    idleFrames_ = 0;
#if defined(__GLIBC__)
    // The frame and the textures were freed amid the heap, where the allocator keeps them
    // resident; a headless session would otherwise carry a capture's memory to its end.
    if (held) malloc_trim(0);
#else
    static_cast<void>(held);
#endif
}

bool HeadlessBackend::SaveScreenshot(const std::string& path, std::string& error) {
    SceneManager* scenes = scenes_ ? scenes_ : SceneManager::instance;
    if (!scenes) {
        error = "no scenes to draw";
        return false;
    }
    idleFrames_ = 0;
    if (!software_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, screenWidth(), screenHeight(), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface_) software_ = SDL_CreateSoftwareRenderer(surface_);
        if (!software_) {
            error = std::string("no software renderer: ") + SDL_GetError();
            ReleaseCapture();
            return false;
        }
        renderer_ = std::make_unique<Renderer>(software_);
    }
    renderer_->Draw(*scenes, screenWidth(), screenHeight());
    SDL_RenderPresent(software_);
    return Screenshot::Save(*surface_, path, error);
}

}  // namespace engine
