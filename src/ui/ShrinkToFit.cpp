/*
 * Refits the label's font each frame, but measures again only when the text or the node's width
 * has changed.
 */
#include "ui/ShrinkToFit.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

void ShrinkToFit::Start() {
    Fit();
}

void ShrinkToFit::LateUpdate() {
    Fit();
}

void ShrinkToFit::Fit() {
    if (!label_) {
        label_ = node().GetComponent<engine::Label>();
        if (!label_) return;
        ownSize_ = label_->fontSize();
    }
    const auto* rect = node().GetComponent<engine::RectTransform>();
    const float width = rect ? rect->size().x : 0;
    if (label_->text() == fittedText_ && width == fittedWidth_) return;
    fittedText_ = label_->text();
    fittedWidth_ = width;
    // Rounded down: an own size of 41 at a share of 0.6 stops at 24.
    const int floor = static_cast<int>(static_cast<float>(ownSize_) * minimumShare);
    int size = ownSize_;
    // Restarting from the own size lets a shortened text grow back.
    label_->SetFontSize(size);
    while (size > floor && width > 0 && label_->preferredWidth() > width)
        label_->SetFontSize(--size);
}
