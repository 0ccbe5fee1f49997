#include "scenes/GameScenes.h"

#include "engine/app/ScriptDriver.h"
#include "engine/core/SceneManager.h"
#include "progress/PrefsCommands.h"
#include "scenes/DemoScene.h"
#include "scenes/PresentationDemo.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(0, "Demo", BuildDemoScene);
    scenes.RegisterScene(90, "PresentationDemo", BuildPresentationDemo);
}

void RegisterGameCommands(engine::ScriptDriver& driver) {
    RegisterPrefsCommands(driver);
}
