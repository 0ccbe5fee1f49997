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
    // The preview's letters are made at font size 8; they are shown at this size to be read,
    // small enough to stay on the disc round their circle of radius 40.
    static constexpr int kLetterSize = 23;

    void Start() override;
    std::string TypeName() const override { return "LevelButtonLook"; }
};
