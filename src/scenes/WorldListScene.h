#pragma once

namespace engine {
class Scene;
}

// Build index and name of the pack list in the scene chain.
inline constexpr int kWorldListSceneIndex = 2;
inline constexpr const char* kWorldListSceneName = "SelectWorld";

// The pack list: one button per pack of every group, reached packs enabled, scrolled to the
// furthest one of the chosen group.
void BuildWorldListScene(engine::Scene& scene);
