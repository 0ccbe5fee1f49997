#pragma once

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// On a panel that covers the game screen: the swipe handler's object is switched off while the
// panel is shown, and on again once no other cover is up (WheelCovers).
class BGonenableDisable : public engine::Component {
  public:
    engine::Node* lineDrawerobj = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "BGonenableDisable"; }
};
