#pragma once

#include <string>

#include "engine/core/Component.h"

class WordRegion;

// Moves the rows' clue buttons, once the grid is laid out, to the spots ClueButtonLayout finds:
// beside their rows in the lanes the grid keeps, each with its tap area ("HitArea") sized there.
class ClueButtonPlacer : public engine::Component {
  public:
    WordRegion* grid = nullptr;

    void LateUpdate() override;
    std::string TypeName() const override { return "ClueButtonPlacer"; }

  private:
    bool placed_ = false;
};
