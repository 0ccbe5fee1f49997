#pragma once

#include <optional>

#include "data/GameLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Label;
class Node;
class Scene;
}  // namespace engine

class Pan;
class WordRegion;

// Build index and name of the game screen in the scene chain.
inline constexpr int kGameSceneIndex = 4;
inline constexpr const char* kGameSceneName = "Game";

// The game screen: top bar, answer grid, preview, wheel and the buttons beside it, with the
// controller and the win displays. Portrait, on the 720 x 1280 canvas.
void BuildGameScene(engine::Scene& scene);

// A level given by hand (driver, screenshots, benchmarks): the next game screen plays it
// instead of asking the level database, and no controller is made. Cleared by nullopt.
void SetHandLevel(std::optional<GameLevel> level);
const std::optional<GameLevel>& HandLevel();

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
