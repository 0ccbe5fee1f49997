/*
 * Sizes card, viewport and track together, the card staying frameHeight taller: with the defaults,
 * text 90 high gives a viewport of 160 and a card of 380.
 */
#include "game/DictionaryCardFit.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

void DictionaryCardFit::Expand() {
    SetViewportHeight(maxViewportHeight);
}

void DictionaryCardFit::Fit() {
    if (!body) return;
    SetViewportHeight(std::clamp(body->preferredHeight(), minViewportHeight, maxViewportHeight));
}

void DictionaryCardFit::SetViewportHeight(float height) {
    auto resize = [](engine::Node* node, float h) {
        if (!node) return;
        auto& rt = engine::EnsureRectTransform(*node);
        // The width is read back, so only the height changes.
        rt.SetSize({rt.size().x, h});
    };
    resize(&node(), height + frameHeight);
    resize(viewport, height);
    resize(track, height);
}
