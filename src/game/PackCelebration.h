#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

#include "engine/core/Component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// The banner of a win that finished a pack: names the pack and its bonus, pops in and lets a
// shower of confetti fall over the card each time it comes on screen.
class PackCelebration : public engine::Component {
  public:
    engine::Label* title = nullptr;
    engine::Label* bonus = nullptr;
    std::vector<engine::Node*> confetti;
    float fallDistance = 760;
    float slideFrom = 160;  // canvas units above its place
    float slideTime = 0.35f;

    // Fills the texts and switches the banner on; the motion starts once it is on screen.
    void Show(int packNumber, int bonusAmount);
    void OnEnable() override;
    std::string TypeName() const override { return "PackCelebration"; }

  private:
    std::optional<engine::Vec3> home_;
};
