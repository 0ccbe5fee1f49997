#pragma once

namespace engine {
class Scene;
}

// Build index and name of the home screen in the scene chain.
inline constexpr int kHomeSceneIndex = 1;
inline constexpr const char* kHomeSceneName = "Home";

// The home screen: campaign (continue or the group panel), random levels by word length and
// the daily challenge, with the daily refresh timer. Portrait, on the 720 x 1280 canvas.
void BuildHomeScene(engine::Scene& scene);
