#pragma once

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// On a list panel that covers the game screen: switches the swipe handler's object off while
// shown, and shows the empty-list text when the list has no entries.
class CheckChildCount : public engine::Component {
  public:
    engine::Node* Parent = nullptr;         // the list container
    engine::Node* ShowEmptyText = nullptr;  // the empty-list label's object
    engine::Node* LineDrawer = nullptr;     // the swipe handler's object

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "CheckChildCount"; }
};
