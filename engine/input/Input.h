#pragma once

#include <string>
#include <vector>

#include "engine/core/Key.h"
#include "engine/core/Math.h"

namespace engine {

// The pointer is a finger (a phone build), not a mouse.
#if defined(__ANDROID__)
inline constexpr bool kTouchPlatform = true;
#else
inline constexpr bool kTouchPlatform = false;
#endif

// The primary pointer (mouse button 0 or the first touch), the back key, and the keyboard:
// text as the layout types it (an Arabic layout types Arabic letters) and a few keys. Events
// are queued
// by the backend (or injected by tests and the driver) and drained once per frame by
// BeginFrame into this frame's snapshot; the previous frame's snapshot decides what "went
// down" and "went up" mean. Positions are screen pixels, origin top-left, y down (headless the
// screen is 720 x 1280, so pixels are canvas reference units).
class Input {
  public:
    // The process's input.
    static Input& Main();

    // ---- injection (backend, driver, tests): takes effect at the next BeginFrame ----
    void InjectPointerDown(Vec2 screen);
    void InjectPointerMove(Vec2 screen);
    void InjectPointerUp(Vec2 screen);
    void InjectBack();
    // UTF-8 text as the platform's text input delivers it.
    void InjectText(const std::string& utf8);
    void InjectKey(Key key);
    // The mouse wheel over screen point at: steps, positive away from the user (content
    // moves down, as a wheel scrolls up).
    void InjectScroll(Vec2 at, float steps);

    // Drains the queue into the current snapshot.
    void BeginFrame();

    // ---- this frame ----
    // Went down this frame (also when it went up again in the same frame).
    bool GetPointerDown() const { return current_.wentDown; }
    bool GetPointer() const { return current_.held; }
    bool GetPointerUp() const { return current_.wentUp; }
    Vec2 pointerPosition() const { return current_.position; }
    // Where the pointer went down in this frame (valid with GetPointerDown).
    Vec2 pointerDownPosition() const { return current_.downPosition; }
    bool GetBackDown() const { return current_.back; }
    // Text typed this frame, and the keys pressed this frame, in order.
    const std::u32string& typedText() const { return current_.text; }
    const std::vector<Key>& keysDown() const { return current_.keys; }
    // Takes this frame's back key away from everything that reads it later in the frame.
    void TakeBack() { current_.back = false; }
    // Wheel steps this frame (0 without any) and where the wheel turned.
    float scrollDelta() const { return current_.scroll; }
    Vec2 scrollPosition() const { return current_.scrollPosition; }

    // Set by the UI dispatch when the UI took this frame's pointer; gameplay skips it then.
    bool pointerClaimedByUi() const { return claimedByUi_; }
    void SetPointerClaimedByUi(bool claimed) { claimedByUi_ = claimed; }

    // Nothing held, nothing queued (tests).
    void Reset();

  private:
    struct Queued {
        enum class Kind { Down, Move, Up, Back, Scroll, Text, Key } kind;
        Vec2 position;
        float steps = 0;
        std::u32string text = {};
        Key key = Key::Enter;
    };
    struct Snapshot {
        bool held = false, wentDown = false, wentUp = false, back = false;
        Vec2 position{}, downPosition{};
        float scroll = 0;
        std::u32string text;
        std::vector<Key> keys;
        Vec2 scrollPosition{};
    };
    std::vector<Queued> queue_;
    Snapshot current_, previous_;
    bool claimedByUi_ = false;
};

}  // namespace engine
