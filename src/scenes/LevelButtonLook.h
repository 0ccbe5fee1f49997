#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class LevelButton;
namespace engine {
class Label;
class Node;
}  // namespace engine

// A level button's look once its state is known: the state's mark and colours, and the letter
// preview of the level's wheel, read through `letters` and shown large enough to read.
class LevelButtonLook : public engine::Component {
  public:
    LevelButton* button = nullptr;  // on the same node, started before this
    engine::Node* badge = nullptr;
    engine::Node* previewDisc = nullptr;
    // The wheel letters of (world, sub-world, level); none: no preview.
    std::function<std::optional<std::u32string>(int, int, int)> letters;
    // The preview's letters are made at font size 8; they are shown up to this size to be read.
    static constexpr int kLetterSize = 28;

    // Where count letters go on a preview disc of the given diameter: the ring they sit on and
    // their size, so every letter stays on the disc and clear of its neighbours.
    struct Ring {
        float radius;
        int letterSize;
    };
    static Ring PreviewRing(int count, float discDiameter);

    void Start() override;
    std::string TypeName() const override { return "LevelButtonLook"; }
};
