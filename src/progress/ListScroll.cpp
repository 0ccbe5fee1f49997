/*
 * Scrolls a list from a single normalized position. Update turns drags and wheel steps into
 * changes of position_, and Apply converts it into the content's offset. LateUpdate applies it
 * again each frame, so content that was resized keeps its relative place, and then hides items
 * that do not fit.
 */
#include "progress/ListScroll.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::Vec2 PointerOnCanvas() {
    // Screen pixels to canvas units, as the wheel's swipe reads them.
    return engine::Canvas::ScreenToCanvas(
        engine::Input::Main().pointerPosition(),
        {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
}

// The slack of one unit keeps an item flush with the edge inside despite rounding.
bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

}  // namespace

// Content 1500 high in a 900 viewport gives 600; shorter content gives 0, which callers must test
// before dividing.
float ListScroll::overflow() const {
    if (!content) return 0;
    const float view = engine::EnsureRectTransform(node()).size().y;
    const float height = engine::EnsureRectTransform(*content).size().y;
    return std::max(0.0f, height - view);
}

void ListScroll::SetVerticalNormalizedPosition(float position) {
    position_ = std::clamp(position, 0.0f, 1.0f);
    Apply();
}

// Does nothing when the list fits or the item has no rectangle or height. With an overflow of 600,
// a viewport of 900 and position 1, an item 110 high starting 1000 down ends at 1110, so the
// offset becomes 210 and the position 0.65.
void ListScroll::BringIntoView(const engine::Node& item) {
    const float over = overflow();
    const auto* rt = item.GetComponent<engine::RectTransform>();
    if (over <= 0 || !rt) return;
    const engine::Rect r = rt->canvasRect();
    if (r.height <= 0) return;
    // Canvas rectangles are y up: distances down from the content's top edge.
    const engine::Rect c = engine::EnsureRectTransform(*content).canvasRect();
    const float top = (c.y + c.height) - (r.y + r.height);
    const float view = engine::EnsureRectTransform(node()).size().y;
    float offset = over * (1 - position_);
    if (top < offset)
        offset = top;
    else if (top + r.height > offset + view)
        offset = top + r.height - view;
    SetVerticalNormalizedPosition(1 - offset / over);
}

void ListScroll::Apply() {
    if (!content) return;
    auto& rt = engine::EnsureRectTransform(*content);
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 1});
    // The content is pinned by its top edge and y points up, so a positive offset lifts it and
    // reveals what lies lower.
    rt.SetAnchoredPosition({0, overflow() * (1 - position_)});
}

void ListScroll::Update() {
    engine::Input& in = engine::Input::Main();
    const engine::Vec2 p = PointerOnCanvas();
    if (in.GetPointerDown()) {
        // Decided only on the press: a finger that went down outside and slides in does not
        // scroll.
        dragging_ = engine::EnsureRectTransform(node()).canvasRect().Contains(p);
        lastY_ = startY_ = p.y;
    }
    if (dragging_ && in.GetPointer()) {
        const float over = overflow();
        // Dividing by the overflow makes the content follow the finger one to one: 60 units up
        // with an overflow of 600 lowers the position by 0.1, which lifts the content by 60.
        if (over > 0 && p.y != lastY_)
            SetVerticalNormalizedPosition(position_ - (p.y - lastY_) / over);
        // Updated even when the position is clamped at an end, so reversing the finger moves the
        // list at once.
        lastY_ = p.y;
        // A drag is no tap: the button it started on stays unpressed, though the finger is
        // still over it when the list moved along.
        if (std::abs(p.y - startY_) > kTapSlop) engine::UiPointer::CancelPress();
    }
    if (!in.GetPointer()) dragging_ = false;
    if (in.scrollDelta() != 0) {
        const engine::Vec2 at = engine::Canvas::ScreenToCanvas(
            in.scrollPosition(),
            {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
        const float over = overflow();
        if (over > 0 && engine::EnsureRectTransform(node()).canvasRect().Contains(at))
            SetVerticalNormalizedPosition(position_ + in.scrollDelta() * kWheelStep / over);
    }
}

// Apply goes first because Cull compares the rectangles it has just moved.
void ListScroll::LateUpdate() {
    Apply();
    Cull();
}

void ListScroll::Cull() {
    // Under a mask the renderer and the pointer clip to the viewport themselves.
    if (!content || node().GetComponent<engine::RectMask>()) return;
    const engine::Rect view = engine::EnsureRectTransform(node()).canvasRect();
    for (const auto& child : content->children()) {
        auto* rt = child->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        auto* group = child->GetComponent<engine::CanvasGroup>();
        if (!group) group = &child->AddComponent<engine::CanvasGroup>();
        const bool shown = Inside(view, rt->canvasRect());
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(shown);
    }
}
