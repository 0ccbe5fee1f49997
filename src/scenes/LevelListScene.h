#pragma once

namespace engine {
class Scene;
}

class LevelDatabase;

// Build index and name of the level list in the scene chain.
inline constexpr int kLevelListSceneIndex = 3;
inline constexpr const char* kLevelListSceneName = "SelectLevel";

// The level list of the chosen pack: solved, current and locked level buttons.
// Reads the lists and the levels' letters from database, which outlives the scene.
void BuildLevelListScene(engine::Scene& scene, LevelDatabase& database);
