#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// On the dictionary panel's card: the card is as tall as its body text needs, from a minimum
// that still reads as a card (the header and a few lines) up to its full height, past which
// the text scrolls. The card keeps its centre; what hangs from its top edge stays in place,
// and the text's viewport and the scroll bar's track follow its height.
class DictionaryCardFit : public engine::Component {
  public:
    engine::Node* viewport = nullptr;
    engine::Node* track = nullptr;
    engine::Label* body = nullptr;
    // The card's height less the viewport's: header and margins.
    float frameHeight = 220;
    float minViewportHeight = 160;
    float maxViewportHeight = 600;

    // The whole height: a text's font is chosen for the full viewport, not for the room an
    // earlier, shorter text left.
    void Expand();
    // As tall as the body's laid-out text needs.
    void Fit();

    std::string TypeName() const override { return "DictionaryCardFit"; }

  private:
    void SetViewportHeight(float height);
};
