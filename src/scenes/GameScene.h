#pragma once

namespace engine {
class Scene;
}  // namespace engine

struct GameSession;

// Build index and name of the game screen in the scene chain.
inline constexpr int kGameSceneIndex = 4;
inline constexpr const char* kGameSceneName = "Game";

// The game screen: top bar, answer grid, preview, wheel and the buttons beside it, with the
// controller and the win displays. Portrait, on the 720 x 1280 canvas. Plays the session's
// hand level when it has one.
void BuildGameScene(engine::Scene& scene, GameSession& session);
