#pragma once

#include <optional>

#include "data/GameLevel.h"

namespace engine {
class Scene;
}  // namespace engine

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
