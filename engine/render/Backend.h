#pragma once

#include <optional>
#include <string>

#include "engine/render/EventSink.h"

namespace engine {

class SceneManager;

// The platform side of the main loop: window or headless, events, drawing, screen capture.
class Backend {
  public:
    virtual ~Backend() = default;

    // Hands this frame's pointer and key events to events.
    virtual void PollEvents(EventSink& events) = 0;
    // Window closed / termination asked.
    virtual bool quitRequested() const = 0;
    // Draws the loaded scenes (active and persistent).
    virtual void Render(SceneManager& scenes) = 0;
    // PNG of the last rendered frame; false with a reason in error when impossible.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    virtual bool isHeadless() const = 0;
    // Pixels; headless 720 x 1280.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // A change of background/foreground since the last poll (true: paused), if any.
    virtual std::optional<bool> TakePauseChange() { return std::nullopt; }
    // Seconds between display refreshes for an interactive loop to pace itself to; 0: run
    // frames back to back (headless).
    virtual double refreshInterval() const { return 0; }
    // Whether presenting a frame waits for the display's refresh.
    virtual bool vsync() const { return false; }
    // Keyboard events as the platform delivers them (the driver's typing): a window takes
    // them through its own event queue, so they go the way real keys go.
    virtual void InjectText(EventSink& events, const std::string& utf8) { events.InjectText(utf8); }
    virtual void InjectKey(EventSink& events, Key key) { events.InjectKey(key); }
};

}  // namespace engine
