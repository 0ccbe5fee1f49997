#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/BaseController.h"

class CenterToObject;
class WorldItem;

// The pack list: marks each pack enabled or not, one a frame, then scrolls the chosen
// group's list to its furthest enabled pack.
class WorldController : public BaseController {
  public:
    std::vector<WorldItem*> arrayWorldItem;
    std::vector<CenterToObject*> CTObject;  // by "activeWorld"
    // Shown instead of the chosen group's list while the player has not reached the group:
    // it says how to reach it.
    engine::Node* unreachedNotice = nullptr;

    // Replaces the base creation step: no persistent object, no entry count.
    void Awake() override;
    void Start() override;
    std::string TypeName() const override { return "WorldController"; }

    // The furthest sub-world of group 0, 1 or 2; nullopt for other groups.
    static std::optional<int> UnlockedSubWorldOf(int group);
    static std::optional<int> UnlockedLevelOf(int group);

  private:
    engine::Routine docalculate();
};
