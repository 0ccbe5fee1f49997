#pragma once

namespace engine {
class Scene;
}

class LevelDatabase;

// Build index and name of the pack list in the scene chain.
inline constexpr int kWorldListSceneIndex = 2;
inline constexpr const char* kWorldListSceneName = "SelectWorld";

// The pack list: one button per pack of every group, reached packs enabled, scrolled to the
// furthest one of the chosen group.
// Counts each pack's levels in database, which outlives the scene.
void BuildWorldListScene(engine::Scene& scene, LevelDatabase& database);
