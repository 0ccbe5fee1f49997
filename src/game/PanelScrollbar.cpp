/*
 * Scrolls a text panel by moving its content inside the parent rectangle and sizing a handle to
 * match. Update turns drags and wheel steps into distances for ScrollBy, which converts them to a
 * change of value_ and hands it to SetValue, the one place that lays out content, handle and
 * track. The scrollable distance is measured anew from the content on each call, so after a text
 * change Refresh or FitContent has to run for the layout to follow.
 */
#include "game/PanelScrollbar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
// Height of what the content shows: a label's laid-out text, else its rectangle.
float ContentHeight(engine::Node& content) {
    if (auto* label = content.GetComponent<engine::Label>()) return label->preferredHeight();
    if (auto* rt = content.GetComponent<engine::RectTransform>()) return rt->size().y;
    return 0;
}
}  // namespace

// Zero also stands for a missing content node, parent or viewport rectangle, so ScrollBy then does
// nothing.
float PanelScrollbar::overflow() const {
    if (!contentNode || !contentNode->parent()) return 0;
    auto* viewport = contentNode->parent()->GetComponent<engine::RectTransform>();
    if (!viewport) return 0;
    return std::max(0.0f, ContentHeight(*contentNode) - viewport->size().y);
}

void PanelScrollbar::SetValue(float v) {
    // Stored before the node checks, so a value set without content is kept for a later Refresh.
    value_ = std::clamp(v, 0.0f, 1.0f);
    if (!contentNode) return;
    auto* rt = contentNode->GetComponent<engine::RectTransform>();
    auto* viewport = contentNode->parent()
                         ? contentNode->parent()->GetComponent<engine::RectTransform>()
                         : nullptr;
    if (!rt || !viewport) return;
    // Content anchored to the viewport's top edge; it grows downwards to its text height.
    const float extra = overflow();
    const float height = std::max(viewport->size().y, ContentHeight(*contentNode));
    rt->SetSize({rt->size().x, height});
    rt->SetAnchoredPosition({0, (1 - value_) * extra});
    if (handle) {
        if (auto* h = handle->GetComponent<engine::RectTransform>()) {
            const float track = viewport->size().y;
            // With a viewport of 400 and content of 1000, extra is 600 and the handle 160 high; at
            // value 0.5 the content sits at 300 and the handle at -120.
            const float part = extra > 0 ? track * track / height : track;
            h->SetSize({h->size().x, part});
            h->SetAnchoredPosition({0, -(1 - value_) * (track - part)});
        }
        handle->SetActive(extra > 0);
    }
    // The track shows only when there is something to scroll.
    if (auto* track = node().GetComponent<engine::Image>()) track->SetEnabled(extra > 0);
}

void PanelScrollbar::FitContent() {
    if (!contentNode) return;
    auto* label = contentNode->GetComponent<engine::Label>();
    if (!label) return;
    label->SetFontSize(designFontSize);
    // Each pass measures the text again at its new size; the inner max stops a step of 2 from
    // passing minFontSize.
    while (overflow() > 0 && label->fontSize() > minFontSize)
        label->SetFontSize(std::max(minFontSize, label->fontSize() - 2));
    Refresh();
}

void PanelScrollbar::ScrollBy(float units) {
    const float extra = overflow();
    if (extra <= 0) return;
    // Moving 60 units with an overflow of 600 lowers the value by 0.1; SetValue clamps at both
    // ends.
    SetValue(value_ - units / extra);
}

void PanelScrollbar::Update() {
    if (!contentNode || !contentNode->parent()) return;
    auto* viewport = contentNode->parent()->GetComponent<engine::RectTransform>();
    if (!viewport) return;
    const engine::Vec2 reference{engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
    engine::Input& in = engine::Input::Main();
    const engine::Vec2 p = engine::Canvas::ScreenToCanvas(in.pointerPosition(), reference);
    if (in.GetPointerDown()) {
        dragging_ = viewport->canvasRect().Contains(p);
        // Starting from the press point keeps the first drag step from jumping.
        lastY_ = p.y;
    }
    if (dragging_ && in.GetPointer()) {
        // Canvas y runs up: a finger moving up shows more of the text below.
        ScrollBy(p.y - lastY_);
        lastY_ = p.y;
    }
    if (!in.GetPointer()) dragging_ = false;
    constexpr float kWheelStep = 60;
    if (in.scrollDelta() != 0 && viewport->canvasRect().Contains(engine::Canvas::ScreenToCanvas(
                                     in.scrollPosition(), reference)))
        ScrollBy(-in.scrollDelta() * kWheelStep);
}
