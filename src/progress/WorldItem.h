#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// One pack button of the pack list: enabled once the pack is reached.
class WorldItem : public engine::Component {
  public:
    engine::Button* button = nullptr;
    std::string playUnactive;                        // sprite of a pack not reached yet
    std::optional<engine::Color> playUnactiveColor;  // its tint, when the sprite is a shape
    engine::Label* processText = nullptr;
    engine::Label* subWorldName = nullptr;
    int world = 0;
    int subWorld = 0;
    // Furthest sub-world of the chosen group, set by the pack list's controller.
    static inline int unlockedSubWorld = 0;

    void Awake() override;
    std::string TypeName() const override { return "WorldItem"; }

    void Calulate();
    void OnButtonClick();
    // Waits 0.5 s, then loads build index i + 1.
    void LoadScene(int i);
};
