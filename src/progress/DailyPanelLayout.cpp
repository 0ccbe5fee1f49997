/*
 * Watches the play button each frame and, when its active state changes, resizes the card and its
 * shadow and moves the card's children. The open layout is recorded once, on the first pass, and
 * later placements are computed from it, so repeated switches do not add up.
 */
#include "progress/DailyPanelLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

void DailyPanelLayout::LateUpdate() {
    if (!card || !playButton) return;
    const bool done = !playButton->activeSelf();
    // `done_` starts at -1, which matches neither state, so the first check goes on to Apply.
    if (static_cast<int>(done) == done_) return;
    Apply(done);
}

void DailyPanelLayout::Apply(bool done) {
    auto* cardRect = card->GetComponent<engine::RectTransform>();
    if (!cardRect) return;
    if (done_ < 0) {
        openSize_ = cardRect->size();
        for (const auto& child : card->children())
            if (auto* rt = child->GetComponent<engine::RectTransform>())
                content_.push_back({child.get(), rt->anchoredPosition()});
    }
    done_ = done;
    const engine::Vec2 size{openSize_.x, done ? doneHeight : openSize_.y};
    cardRect->SetSize(size);
    if (shadow)
        if (auto* rt = shadow->GetComponent<engine::RectTransform>()) rt->SetSize(size);
    // The ribbon and the close button ride on the top edge; the rest moves down with it.
    const float top = (openSize_.y - size.y) / 2;
    for (const Placed& p : content_) {
        const bool onEdge = p.node->name() == "Ribbon" || p.node->name() == "Close";
        // An open height of 870 against a `doneHeight` of 470 makes `top` 200: edge nodes drop by
        // 200, the others by 150.
        const float dy = done ? (onEdge ? -top : doneShift) : 0;
        p.node->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {p.open.x, p.open.y + dy});
    }
}
