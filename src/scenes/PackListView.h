#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class LevelDatabase;
class WorldItem;

// The pack buttons' state and progress: each pack of the chosen group shows how many of its
// levels are won ("3/8", with a bar filling from the right) and a lock, a play mark or a check;
// the lock follows the pack button's own state, set one pack a frame.
class PackListView : public engine::Component {
  public:
    std::vector<WorldItem*> items;
    // The run's level database (it outlives the scene); without one no counts are shown.
    LevelDatabase* database = nullptr;

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "PackListView"; }

    // Levels of a pack won against the chosen group's furthest point.
    static int WonLevels(int world, int subWorld, const std::vector<int>& levels, int group,
                         int furthestSubWorld, int furthestLevel);

    struct Pack {
        WorldItem* item = nullptr;
        int won = 0, total = 0;
        int shown = -1;  // the mark last applied
    };
    const std::vector<Pack>& packs() const { return packs_; }

  private:
    void Apply(Pack& pack);
    std::vector<Pack> packs_;
};
