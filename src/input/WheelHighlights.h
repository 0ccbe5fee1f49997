#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class LineDrawer;
class Pan;

// Marks the letters of the swipe in progress: an accent disc on each selected slot carrying a
// dark copy of the slot's letter, so the marks can lie on a layer above the swipe line while
// the wheel's own letters stay below it. Follows the swipe handler's selection once per frame.
class WheelHighlights : public engine::Component {
  public:
    Pan* pan = nullptr;
    engine::Weak<LineDrawer> drawer;  // whose selection is marked
    engine::Color accent;
    engine::Color selectedText;
    float discSize = 96;

    void LateUpdate() override;
    std::string TypeName() const override { return "WheelHighlights"; }

  private:
    void Rebuild();
    std::vector<engine::Node*> discs_;
    std::vector<engine::Label*> letters_;
    std::vector<bool> shown_;
};
