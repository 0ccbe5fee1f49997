#pragma once

#include <optional>

#include "data/GameLevel.h"
#include "engine/core/Component.h"

namespace engine {
class Label;
}  // namespace engine

class Pan;
class WordRegion;

// Starts a hand-given level: wheel first, then the grid; keeps the top bar's labels current.
class GameScreen : public engine::Component {
  public:
    WordRegion* grid = nullptr;
    Pan* wheel = nullptr;
    engine::Label* levelNumber = nullptr;
    engine::Label* balanceText = nullptr;
    engine::Label* pickBadge = nullptr;
    std::optional<GameLevel> handLevel;

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "GameScreen"; }

    void RefreshBalance();
};
