#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

// A difficulty group's button on the group panel: while the player has not stepped into the
// group it shows its locked face (a padlock and what opens it) and takes no clicks, instead of
// opening a pack list with nothing to play. Looked at again each time the panel shows.
class GroupLock : public engine::Component {
  public:
    int group = 0;
    engine::Button* button = nullptr;
    engine::Node* lockedFace = nullptr;

    void OnEnable() override;
    bool locked() const { return locked_; }
    std::string TypeName() const override { return "GroupLock"; }

  private:
    bool locked_ = false;
};
