#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {

class Graphic;
class Button;

// Pointer hits on the canvases. Later canvases (higher sorting order) and later-drawn
// graphics (later siblings, children over parents) are on top.
class Raycaster {
  public:
    // Top-most active raycast target whose rectangle holds canvasPoint (canvas units, y up)
    // and whose canvas groups block raycasts; null when none.
    static Graphic* Raycast(Vec2 canvasPoint);
    // Every hit, top-most first.
    static std::vector<Graphic*> RaycastAll(Vec2 canvasPoint);
};

// Pointer dispatch to the UI, once per frame before gameplay updates. A press that lands on a
// raycast target belongs to the UI until release (gameplay then leaves the pointer alone); a
// release over the same button that was pressed clicks it, unless the pointer was dragged on
// the way: a swipe that starts on a button (a full-screen backdrop) is no tap on it.
class UiPointer {
  public:
    // How far (canvas units) a held pointer may stray from where it went down and still tap.
    static constexpr float kTapSlop = 16;
    // Returns whether the UI holds the pointer this frame.
    static bool Process(bool wentDown, bool held, bool wentUp, Vec2 canvasPoint);
    static bool claimed();
    // The button a press in progress would click if released now: pressed, not dragged, and
    // the pointer still on it. Null otherwise. It is drawn pressed meanwhile.
    static Button* pressed();
    // The button clicked by the last release, if it still exists.
    static Button* lastClicked();
    static long long clickCount();
    // The press in progress clicks nothing on release (a list dragged by one of its buttons).
    static void CancelPress();
    static void Reset();
};

}  // namespace engine
