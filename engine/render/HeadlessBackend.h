#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Backend.h"
#include "engine/render/Renderer.h"

namespace engine {

// No window and no events; frames are not drawn. A screenshot draws the current scenes with
// the software renderer, a band of kBandRows rows at a time into an offscreen target, each band
// encoded into the PNG as it is drawn: the 720 x 1280 frame is never whole in memory. The
// renderer and its caches stay while screenshots go on and are given back once kIdleFrames
// frames passed without one.
class HeadlessBackend : public Backend {
  public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    void PollEvents(EventSink&) override {}
    bool quitRequested() const override { return false; }
    void Render(SceneManager& scenes) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    bool isHeadless() const override { return true; }
    int screenWidth() const override { return 720; }
    int screenHeight() const override { return 1280; }

    // Two seconds of headless frames.
    static constexpr int kIdleFrames = 120;
    static constexpr int kBandRows = 64;
    static constexpr int kReadRows = 16;
    // Whether the screenshot renderer is held.
    bool capturing() const { return software_ != nullptr; }

  private:
    void ReleaseCapture();
    bool Encode(const std::string& path, std::string& error);

    SceneManager* scenes_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    int idleFrames_ = 0;
};

}  // namespace engine
