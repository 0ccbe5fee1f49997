#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// A vertical list inside this node's rectangle (the viewport). The content hangs from the
// viewport's top and slides with a finger or the mouse wheel; position 1 shows its top, 0 its
// bottom. With a RectMask on this node the viewport clips its items; without one, items not
// wholly inside the viewport are faded out and take no pointer.
class ListScroll : public engine::Component {
  public:
    engine::Node* content = nullptr;
    // Canvas units the content moves per wheel step.
    static constexpr float kWheelStep = 60;
    // How far a finger may move and still tap a button in the list.
    static constexpr float kTapSlop = 12;

    float verticalNormalizedPosition() const { return position_; }
    void SetVerticalNormalizedPosition(float position);
    // How far the content runs past the viewport, in canvas units (0 when it fits).
    float overflow() const;
    // Moves the content the least that shows `item` (a node under it) whole in the viewport.
    void BringIntoView(const engine::Node& item);

    void Update() override;
    void LateUpdate() override;
    std::string TypeName() const override { return "ListScroll"; }

  private:
    void Apply();
    void Cull();

    float position_ = 1;
    bool dragging_ = false;
    float lastY_ = 0;
    float startY_ = 0;
};
