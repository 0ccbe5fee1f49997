/*
 * Derives the bar from ListScroll's overflow and position, in LateUpdate so that the frame's drag
 * and wheel input is already counted.
 */
#include "progress/ListScrollbar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progress/ListScroll.h"

void ListScrollbar::LateUpdate() {
    if (!scroll || !handle) return;
    const float over = scroll->overflow();
    shown_ = over > 0;
    if (auto* track = node().GetComponent<engine::Image>()) track->SetEnabled(shown_);
    handle->SetActive(shown_);
    if (!shown_) return;
    const float track = engine::EnsureRectTransform(node()).size().y;
    const float view = engine::EnsureRectTransform(scroll->node()).size().y;
    // With track and view 900 and an overflow of 600 the handle is 540 long, leaving 360 of
    // travel. The track must be at least kMinHandle long, as std::clamp needs ordered bounds.
    handleHeight_ = std::clamp(track * view / (view + over), kMinHandle, track);
    handleTop_ = (track - handleHeight_) * (1 - scroll->verticalNormalizedPosition());
    auto& rt = engine::EnsureRectTransform(*handle);
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSize({rt.size().x, handleHeight_});
    rt.SetAnchoredPosition({0, -handleTop_});
}
