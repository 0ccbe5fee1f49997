#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class Node;
}  // namespace engine
class KeyboardPlay;
class Pan;

// The digit keys' numbers beside the wheel's slots (1 for slot 0, and on round the circle),
// shown while the keyboard is in use.
class SlotNumbers : public engine::Component {
  public:
    Pan* pan = nullptr;
    engine::Weak<KeyboardPlay> keyboard;  // the numbers show while it is in use
    engine::Color color = engine::Color::White();
    float offset = 62;  // outwards from a slot's centre, canvas units

    void LateUpdate() override;
    std::string TypeName() const override { return "SlotNumbers"; }

  private:
    void Rebuild();
    std::vector<engine::Node*> numbers_;
    bool shown_ = false;
};
