#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

// First scene of the chain, showing the game's name: goes on at once to the next build index,
// the home screen, its splash on screen while that is made. A
// build without one goes straight to the game screen on the stored campaign level. A new
// player starts on level 1, as the level list would pick it.
class LoadGame : public engine::Component {
  public:
    void Start() override;
    std::string TypeName() const override { return "LoadGame"; }

    // The campaign address a new player starts from.
    static void StartNewPlayer();
    // A panel to reopen on the way back home belongs to the session that left it: a game
    // closed on the pack list or in a level starts again on the home screen's main page.
    static void ForgetReturnPanels();
};

inline constexpr int kLoaderSceneIndex = 0;
void BuildLoaderScene(engine::Scene& scene);
