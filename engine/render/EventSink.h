#pragma once

#include <string>

#include "engine/core/Key.h"
#include "engine/core/Math.h"

namespace engine {

// Where a backend delivers the platform's events: the primary pointer, the back key, typed
// text and keys. Positions are screen pixels, origin top-left, y down. The app hands the
// process's input in through this, so the render layer knows nothing of it.
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void InjectPointerDown(Vec2 screen) = 0;
    virtual void InjectPointerMove(Vec2 screen) = 0;
    virtual void InjectPointerUp(Vec2 screen) = 0;
    virtual void InjectBack() = 0;
    // UTF-8 text as the platform's text input delivers it.
    virtual void InjectText(const std::string& utf8) = 0;
    virtual void InjectKey(Key key) = 0;
    // The mouse wheel over a screen point: steps, positive away from the user.
    virtual void InjectScroll(Vec2 at, float steps) = 0;
};

}  // namespace engine
