#pragma once

#include "engine/core/Component.h"

namespace engine {

class Node;
struct Vec2;

// Clips what its node's descendants draw, and the pointer hits they take, to the node's
// rectangle (a scrolling list's viewport). Masks nest: the clip is their intersection.
class RectMask : public Component {
  public:
    // Whether point (canvas units) lies inside every enabled mask above node (its own
    // included). A node under no mask is never clipped.
    static bool Visible(const Node& node, Vec2 point);

    std::string TypeName() const override { return "RectMask"; }
};

}  // namespace engine
