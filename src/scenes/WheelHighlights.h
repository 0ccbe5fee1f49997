#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
}
class Pan;

// Marks the letters of the swipe in progress: an accent disc behind each selected slot and a
// dark letter on it. Follows the swipe handler's selection once per frame.
class WheelHighlights : public engine::Component {
  public:
    Pan* pan = nullptr;
    engine::Color accent;
    engine::Color selectedText;
    engine::Color idleText;
    float discSize = 96;

    void LateUpdate() override;
    std::string TypeName() const override { return "WheelHighlights"; }

  private:
    void Rebuild();
    std::vector<engine::Node*> discs_;
    std::vector<bool> shown_;
};
