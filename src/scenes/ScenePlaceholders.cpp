/*
 * Builds a scene with one component that, on start, logs which screen was asked for and sends the
 * scene manager on to the target scene.
 */
#include "scenes/ScenePlaceholders.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/LoaderScene.h"

namespace {

class GoOn : public engine::Component {
  public:
    int target = kGameSceneIndex;
    std::string screen;

    void Start() override {
        engine::Log::Info(screen + " not built yet: going on to scene " + std::to_string(target));
        // Runs before the scene change is asked for, and for no target but the game scene.
        if (target == kGameSceneIndex) LoadGame::StartNewPlayer();
        if (engine::SceneManager::instance) engine::SceneManager::instance->LoadScene(target);
    }
    std::string TypeName() const override { return "GoOn"; }
};

void Build(engine::Scene& scene, const char* screen, int target) {
    auto& goOn = scene.CreateRoot("Placeholder").AddComponent<GoOn>();
    // Start reads both fields, so they must be set before the component starts.
    goOn.screen = screen;
    goOn.target = target;
}

}  // namespace

void BuildLevelListPlaceholder(engine::Scene& scene) {
    Build(scene, "Level list", kGameSceneIndex);
}
