#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class LevelButton;
class ListScroll;

// On the level list: scrolls it so the first unsolved levels are in view. ind counts the
// solved buttons as they start.
class CenterToObjectLevel : public engine::Component {
  public:
    std::vector<LevelButton*> levelObject;
    int ind = 0;
    float res = 0;
    ListScroll* scroll = nullptr;  // unset: the list on this node

    void scrolltoindex();
    std::string TypeName() const override { return "CenterToObjectLevel"; }
};
