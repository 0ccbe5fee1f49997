#pragma once

#include "engine/render/Backend.h"

namespace engine {

// Draws nothing and takes no events; the loop runs in fixed headless steps.
class NullBackend : public Backend {
  public:
    void PollEvents(EventSink&) override {}
    bool quitRequested() const override { return false; }
    void Render(SceneManager&) override {}
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "screenshots need a rendering backend";
        return false;
    }
    bool isHeadless() const override { return true; }
    int screenWidth() const override { return 720; }
    int screenHeight() const override { return 1280; }
};

}  // namespace engine
