#pragma once

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// The mark on the row whose clue is open: it goes when the clue card closes.
class ClueMarker : public engine::Component {
  public:
    engine::Node* panel = nullptr;  // the dictionary panel that shows the clue

    void LateUpdate() override;
    std::string TypeName() const override { return "ClueMarker"; }
};
