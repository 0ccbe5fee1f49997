#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// What the simulated advert network puts on screen: the banner along the bottom, and a
// full-screen cover with a countdown and a close button while an advert plays.
class AdOverlayView : public engine::Component {
  public:
    engine::Node* banner = nullptr;
    engine::Node* cover = nullptr;
    engine::Label* kindText = nullptr;
    engine::Label* countdown = nullptr;

    void Update() override;
    std::string TypeName() const override { return "AdOverlayView"; }

    // Builds the overlay under parent.
    static engine::Node& Build(engine::Node& parent);

  private:
    void BuildCover();

    std::string shownKind_;
    int shownSeconds_ = -1;
};
