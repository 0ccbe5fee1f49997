/*
 * Finds the graphics under a point by walking each active canvas's tree in drawing order, and
 * turns the pointer's state into button clicks. Hits are gathered bottom to top and reversed once,
 * so the front of the list is the top-most. Process runs once per frame and keeps the press in one
 * static state; the queries read that state between calls.
 */
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Drawing order: parent before children, siblings in order; a nested canvas's own tree is
// handled as a canvas of its own.
void Collect(const Node& node, Vec2 point, bool blocked, std::vector<Graphic*>& hits,
             bool isCanvasRoot) {
    if (!node.activeInHierarchy()) return;
    if (!isCanvasRoot && node.GetComponent<Canvas>()) return;
    // blocked is passed by value, so a group that lets raycasts through silences this node and its
    // subtree but not its siblings. Nothing deeper in the walk turns hits back on.
    if (const auto* g = node.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts())
        blocked = true;
    if (!blocked)
        for (const auto& c : node.components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
            const auto* rt = node.GetComponent<RectTransform>();
            if (rt && rt->canvasRect().Contains(point) && RectMask::Visible(node, point))
                hits.push_back(graphic);
        }
    for (const auto& child : node.children()) Collect(*child, point, blocked, hits, false);
}

struct PointerState {
    Weak<Button> pressed;
    Weak<Button> lastClicked;
    bool claimed = false;
    bool onPressed = false;  // the pointer lies on the pressed button
    Vec2 downAt{};
    long long clicks = 0;
};

PointerState& pointer() {
    static PointerState s;
    return s;
}

Button* ButtonAbove(Graphic* g) {
    return g ? g->node().GetComponentInParent<Button>() : nullptr;
}

// Compares squares, with the limit itself still a tap: a move of (10, 12) gives 244 against 256
// and stays a tap, (12, 12) gives 288 and is a drag.
bool Strayed(Vec2 from, Vec2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    return dx * dx + dy * dy > UiPointer::kTapSlop * UiPointer::kTapSlop;
}

}  // namespace

std::vector<Graphic*> Raycaster::RaycastAll(Vec2 point) {
    std::vector<Graphic*> all;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas->isActiveAndEnabled()) continue;
        // Groups above a nested canvas still block it.
        bool blocked =
            canvas->node().parent() && !CanvasGroup::BlocksRaycastsAt(*canvas->node().parent());
        std::vector<Graphic*> hits;
        Collect(canvas->node(), point, blocked, hits, true);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    // Reverses across canvases too: hits a1, a2 from the first canvas and b1 from the second come
    // out as b1, a2, a1.
    std::reverse(all.begin(), all.end());
    return all;
}

Graphic* Raycaster::Raycast(Vec2 point) {
    const auto all = RaycastAll(point);
    return all.empty() ? nullptr : all.front();
}

bool UiPointer::Process(bool wentDown, bool held, bool wentUp, Vec2 canvasPoint) {
    PointerState& s = pointer();
    // Kept apart from the state, which a release clears below, so the release frame still reports
    // the pointer as the UI's.
    bool claimedNow = s.claimed;
    if (wentDown) {
        Graphic* hit = Raycaster::Raycast(canvasPoint);
        s.claimed = claimedNow = hit != nullptr;
        Button* b = ButtonAbove(hit);
        // Any hit claims the pointer, but only an interactable button is remembered. A press on a
        // disabled button therefore stays with the UI and clicks nothing.
        s.pressed = b && b->IsInteractable() ? Weak<Button>(*b) : Weak<Button>();
        s.onPressed = s.pressed.get() != nullptr;
        s.downAt = canvasPoint;
    } else if ((held || wentUp) && s.pressed.get() && Strayed(s.downAt, canvasPoint)) {
        // Once a drag, for the rest of the press: sliding back is no tap either.
        s.pressed = {};
    } else if (held && s.pressed.get()) {
        s.onPressed = ButtonAbove(Raycaster::Raycast(canvasPoint)) == s.pressed.get();
    }
    if (wentUp) {
        Button* pressed = s.pressed.get();
        // Cleared before Click, so code reached from the click finds no press in progress.
        s.pressed = {};
        if (pressed && ButtonAbove(Raycaster::Raycast(canvasPoint)) == pressed &&
            pressed->Click()) {
            s.lastClicked = Weak<Button>(*pressed);
            ++s.clicks;
        }
        s.claimed = false;
    } else if (!held && !wentDown) {
        s.claimed = false;
    }
    return claimedNow;
}

bool UiPointer::claimed() {
    return pointer().claimed;
}
Button* UiPointer::pressed() {
    const PointerState& s = pointer();
    Button* b = s.pressed.get();
    return b && s.onPressed && b->IsInteractable() ? b : nullptr;
}
Button* UiPointer::lastClicked() {
    return pointer().lastClicked.get();
}
long long UiPointer::clickCount() {
    return pointer().clicks;
}
// Leaves the claim standing, so the UI holds the pointer until release.
void UiPointer::CancelPress() {
    pointer().pressed = {};
}
void UiPointer::Reset() {
    pointer() = PointerState{};
}

}  // namespace engine
