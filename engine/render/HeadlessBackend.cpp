/*
 * Draws nothing from frame to frame, but remembers the scenes and, on request, renders them in
 * software and streams the picture into a PNG. SaveScreenshot builds the renderer when none is
 * held, records the scenes, and has Encode replay the recording band by band into a texture,
 * reading rows back for PngWriter. Render counts the frames since the last capture and has
 * ReleaseCapture free the renderer once enough have passed.
 */
#include "engine/render/HeadlessBackend.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/render/PngWriter.h"

namespace engine {

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
    ReleaseCapture();
}

void HeadlessBackend::Render(SceneManager& scenes) {
    scenes_ = &scenes;
    // Counts only while a renderer is held: SaveScreenshot sets the count to 0, so the 120th
    // Render after it releases.
    if (software_ && ++idleFrames_ >= kIdleFrames) ReleaseCapture();
}

void HeadlessBackend::ReleaseCapture() {
    const bool held = software_ || surface_;
    // Goes first, as it was built on software_, which in turn was created on surface_.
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
    // Before the first Render no scenes are remembered, hence the fallback.
    SceneManager* scenes = scenes_ ? scenes_ : SceneManager::instance;
    if (!scenes) {
        error = "no scenes to draw";
        return false;
    }
    idleFrames_ = 0;
    if (!software_) {
        // The renderer's own surface is never drawn on: every band goes to a target texture.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) software_ = SDL_CreateSoftwareRenderer(surface_);
        if (!software_) {
            error = std::string("no software renderer: ") + SDL_GetError();
            ReleaseCapture();
            return false;
        }
        renderer_ = std::make_unique<Renderer>(software_);
        // The target is a new texture for each capture and reused by each band, so it holds no
        // previous frame to redraw parts of.
        renderer_->SetDamageTracking(false);
        renderer_->SetKeepTextMasks(false);
    }
    renderer_->Record(*scenes, screenWidth(), screenHeight());
    const bool ok = Encode(path, error);
    renderer_->FinishFrame();
    return ok;
}

bool HeadlessBackend::Encode(const std::string& path, std::string& error) {
    const auto bands = renderer_->Bands(kBandRows);
    int tallest = 1;
    for (const auto& band : bands) tallest = std::max(tallest, band.second);
    const int w = screenWidth();
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(software_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w,
                          tallest),
        SDL_DestroyTexture);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rows(
        SDL_CreateRGBSurfaceWithFormat(0, w, kReadRows, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!target || !rows || SDL_SetRenderTarget(software_, target.get()) != 0) {
        error = std::string("no capture target: ") + SDL_GetError();
        return false;
    }
    PngWriter png;
    bool ok = png.Open(path, w, screenHeight(), error);
    for (const auto& [top, height] : bands) {
        if (!ok) break;
        renderer_->DrawBand(top);
        // y counts from the band's top, not the frame's: a band of 70 rows is read as four parts
        // of 16 and one of 6.
        for (int y = 0; ok && y < height; y += kReadRows) {
            const SDL_Rect part{0, y, w, std::min(kReadRows, height - y)};
            if (SDL_RenderReadPixels(software_, &part, SDL_PIXELFORMAT_ARGB8888, rows->pixels,
                                     rows->pitch) != 0) {
                error = std::string("cannot read the frame: ") + SDL_GetError();
                ok = false;
            } else {
                ok = png.Write(rows->pixels, rows->pitch, part.h, error);
            }
        }
    }
    SDL_SetRenderTarget(software_, nullptr);
    // After a failure Finish is skipped, and png's destructor deletes any partial file.
    return ok && png.Finish(error);
}

}  // namespace engine
