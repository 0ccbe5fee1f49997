#pragma once

namespace engine {
class SceneManager;
}  // namespace engine

// The demo scenes, for tests and benchmarks only (the shipped game has none): "Demo" (91), a
// button, a label and a tween, and "PresentationDemo" (90), the look's sample screen.
void RegisterDemoScenes(engine::SceneManager& scenes);
