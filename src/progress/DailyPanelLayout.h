#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
}

// The daily panel's card, on the panel: full height while a challenge waits; once the five
// are done only the title, the subtitle and the ticks stay, so the card closes round them
// (its ribbon and close button with its top edge) and they sit in its middle.
class DailyPanelLayout : public engine::Component {
  public:
    engine::Node* card = nullptr;
    engine::Node* shadow = nullptr;
    engine::Node* playButton = nullptr;  // hidden once every challenge is done
    float doneHeight = 470;
    float doneShift = -150;  // how far the remaining content moves down in the small card

    void LateUpdate() override;
    std::string TypeName() const override { return "DailyPanelLayout"; }

  private:
    struct Placed {
        engine::Node* node;
        engine::Vec2 open;
    };
    void Apply(bool done);

    int done_ = -1;
    engine::Vec2 openSize_{};
    std::vector<Placed> content_;
};
