#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/render/Backend.h"
#include "engine/render/Renderer.h"

namespace engine {

// A resizable, high-DPI aware portrait window with an SDL renderer (hardware, or software when
// asked, when no accelerated one exists or when the GL driver rasterises on the CPU),
// presenting with vsync where the renderer offers it.
// Mouse and the first touch drive the pointer, Escape and the Android back key the back key;
// text input and the keys of keyboard play feed the keyboard.
class SdlBackend : public Backend {
  public:
    struct Options {
        bool software = false;
        int width = 0, height = 0;  // 0: 720 x 1280, shrunk to fit the display
    };

    // The headless backend when asked, else the window; null when no window opens (logged,
    // and the reason in error when given). There is no silent fall-back to headless.
    static std::unique_ptr<Backend> Create(bool headless, Options options,
                                           std::string* error = nullptr);
    // Null when the window or its renderer cannot be made (logged; the reason in error).
    static std::unique_ptr<SdlBackend> Open(Options options, std::string* error = nullptr);
    ~SdlBackend() override;

    void PollEvents(EventSink& events) override;
    bool quitRequested() const override { return quit_; }
    void Render(SceneManager& scenes) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    bool isHeadless() const override { return false; }
    int screenWidth() const override;
    int screenHeight() const override;
    std::optional<bool> TakePauseChange() override;
    double refreshInterval() const override { return refreshInterval_; }
    bool vsync() const override { return vsync_; }
    void InjectText(EventSink& events, const std::string& utf8) override;
    void InjectKey(EventSink& events, Key key) override;

    Renderer& renderer() { return *renderer_; }
    bool software() const { return software_; }

    // Only Create makes backends; the key keeps the constructor out of other hands.
    class CreateKey {
        friend class SdlBackend;
        CreateKey() = default;
    };
    SdlBackend(CreateKey, SDL_Window* window, SDL_Renderer* renderer, bool software, bool vsync,
               double refreshInterval);

  private:
    // Window coordinates to output pixels (they differ on high-DPI screens).
    Vec2 ToPixels(float x, float y) const;

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    bool software_;
    bool vsync_;
    double refreshInterval_;
    std::unique_ptr<Renderer> renderer_;
    SceneManager* scenes_ = nullptr;
    bool quit_ = false;
    bool pointerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    std::optional<bool> pauseChange_;
};

}  // namespace engine
