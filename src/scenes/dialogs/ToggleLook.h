#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class TButton;

// Draws an on/off switch after its toggle button's state: the track's colour and the knob's
// side.
class ToggleLook : public engine::Component {
  public:
    TButton* toggle = nullptr;
    engine::Image* track = nullptr;
    engine::Node* knob = nullptr;
    float travel = 30;

    void LateUpdate() override;
    std::string TypeName() const override { return "ToggleLook"; }
};
