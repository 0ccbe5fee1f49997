#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// Kept on the swipe handler's object: the panels shown over the wheel. The object stays off
// while any of them is up, so one cover going (an advert ending over an open panel) does not
// bring the wheel back under another.
class WheelCovers : public engine::Component {
  public:
    static void Cover(engine::Node& lineDrawer, const engine::Component& by);
    static void Uncover(engine::Node& lineDrawer, const engine::Component& by);

    std::size_t count() const { return covers_.size(); }
    std::string TypeName() const override { return "WheelCovers"; }

  private:
    // Identities only, never dereferenced: a cover takes itself off as it is hidden or goes.
    std::vector<const engine::Component*> covers_;
};
