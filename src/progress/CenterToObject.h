#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class WorldItem;
class ListScroll;

// On a pack list: scrolls it to its furthest enabled pack.
class CenterToObject : public engine::Component {
  public:
    std::vector<WorldItem*> myWorldItemList;
    int ind = 0;
    float res = 0;
    ListScroll* scroll = nullptr;  // unset: the list on this node

    void scrolltoindex();
    std::string TypeName() const override { return "CenterToObject"; }
};
