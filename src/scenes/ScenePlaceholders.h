#pragma once

namespace engine {
class Scene;
}

// Stands in for the level list while a build lacks it: logs and goes on to the game screen on
// the stored level, as a level button would.
void BuildLevelListPlaceholder(engine::Scene& scene);
