#pragma once

#include <string>

#include "engine/core/Component.h"

class WordRegion;

// Moves the rows' clue buttons, once the grid is laid out, to the spots ClueButtonLayout finds:
// off the cells, out of the gap between columns where it can, each with its tap area
// ("HitArea") grown into the free space around it.
class ClueButtonPlacer : public engine::Component {
  public:
    WordRegion* grid = nullptr;

    void LateUpdate() override;
    std::string TypeName() const override { return "ClueButtonPlacer"; }

  private:
    bool placed_ = false;
};
