#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

// First scene of the chain: sends the player on at once. To the home screen once it exists;
// until then straight to the game screen on the stored campaign level (level 1 for a new
// player, as the level list would pick it).
class LoaderController : public engine::Component {
  public:
    void Start() override;
    std::string TypeName() const override { return "LoaderController"; }

    // The campaign address a new player starts from.
    static void StartNewPlayer();
};

inline constexpr int kLoaderSceneIndex = 0;
void BuildLoaderScene(engine::Scene& scene);
