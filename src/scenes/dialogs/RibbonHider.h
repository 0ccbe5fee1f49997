#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// Shows a dialog's title ribbon only while its title has a text: a dialog opened without a
// title (the replay question) has no empty accent bar over its card.
class RibbonHider : public engine::Component {
  public:
    engine::Node* ribbon = nullptr;
    engine::Label* title = nullptr;

    void LateUpdate() override;
    std::string TypeName() const override { return "RibbonHider"; }
};
