/*
 * Binds the game's screens and script commands to the engine. One function gives the scene manager
 * a build index, a name and a builder function for each screen; a load by index, such as the one
 * the level command makes with kGameSceneIndex, depends on that registration. The other passes a
 * single driver through the registrars of the subsystems, and neither keeps state of its own.
 */
#include "scenes/GameScenes.h"

#include "common/PrefsCommands.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/SceneManager.h"
#include "scenes/AdvertServices.h"
#include "scenes/BonusCommands.h"
#include "scenes/DemoScene.h"
#include "scenes/GameScene.h"
#include "scenes/GameState.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelListScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/PersistentServices.h"
#include "scenes/PresentationDemo.h"
#include "scenes/SpeechCommands.h"
#include "scenes/StoreSheetView.h"
#include "scenes/WheelCommands.h"
#include "scenes/WorldListScene.h"
#include "ui/DialogCommands.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(kLoaderSceneIndex, "Loader", BuildLoaderScene);
    scenes.RegisterScene(kHomeSceneIndex, kHomeSceneName, BuildHomeScene);
    scenes.RegisterScene(kWorldListSceneIndex, kWorldListSceneName, BuildWorldListScene);
    scenes.RegisterScene(kLevelListSceneIndex, kLevelListSceneName, BuildLevelListScene);
    scenes.RegisterScene(91, "Demo", BuildDemoScene);
    scenes.RegisterScene(kGameSceneIndex, kGameSceneName, BuildGameScene);
    scenes.RegisterScene(90, "PresentationDemo", BuildPresentationDemo);
}

void RegisterGameCommands(engine::ScriptDriver& driver) {
    RegisterPrefsCommands(driver);
    RegisterWheelCommands(driver);
    GameState::RegisterCommands(driver);
    RegisterBonusCommands(driver);
    RegisterSpeechCommands(driver);
    RegisterAdvertCommands(driver);
    RegisterStoreCommands(driver);
    // The services are handed over as a callback, not built on this line, so the dialog commands
    // decide when they are needed.
    RegisterDialogCommands(driver, [] { EnsurePersistentServices(); });
}
