#include "scenes/LoaderScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "progress/Prefs.h"
#include "scenes/GameScene.h"

void LoaderController::StartNewPlayer() {
    if (Prefs::currentLevel() == 0) Prefs::currentLevel(1);
    if (Prefs::unlockedLevel() == 0) Prefs::unlockedLevel(1);
}

void LoaderController::Start() {
    engine::SceneManager* scenes = engine::SceneManager::instance;
    if (!scenes) return;
    if (scenes->ResolveScene("Home")) {
        scenes->LoadScene("Home");
        return;
    }
    StartNewPlayer();
    engine::Log::Info("No home screen yet: opening the game screen");
    scenes->LoadScene(kGameSceneIndex);
}

void BuildLoaderScene(engine::Scene& scene) {
    scene.CreateRoot("Loader").AddComponent<LoaderController>();
}
