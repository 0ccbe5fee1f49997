/*
 * Connects the scene manager and the script driver to one GameSession. The first function hands
 * the manager a builder for each scene under its build index and name; the builders that need game
 * data reach it through references to the session. The second adds the state sections first and
 * then the driver's commands.
 */
#include "scenes/GameScenes.h"

#include "common/PrefsCommands.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/SceneManager.h"
#include "scenes/AdvertServices.h"
#include "scenes/BonusCommands.h"
#include "scenes/DemoScene.h"
#include "scenes/ExtraWordView.h"
#include "scenes/GameScene.h"
#include "scenes/GameSession.h"
#include "scenes/GameState.h"
#include "scenes/HintControls.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelListScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/MenuState.h"
#include "scenes/PersistentServices.h"
#include "scenes/PresentationDemo.h"
#include "scenes/ScreenFaderView.h"
#include "scenes/SpeechCommands.h"
#include "scenes/StoreSheetView.h"
#include "scenes/WheelCommands.h"
#include "scenes/WinDisplaysView.h"
#include "scenes/WorldListScene.h"
#include "ui/DialogCommands.h"

// The lambdas hold references and not copies, so the session must stay alive at the same address
// for as long as a scene can be built. It also means that a hand level set after this call still
// reaches the next game screen.
void RegisterGameScenes(engine::SceneManager& scenes, GameSession& session) {
    LevelDatabase& database = session.database;
    scenes.RegisterScene(kLoaderSceneIndex, "Loader", BuildLoaderScene);
    scenes.RegisterScene(kHomeSceneIndex, kHomeSceneName, BuildHomeScene);
    scenes.RegisterScene(kWorldListSceneIndex, kWorldListSceneName,
                         [&database](engine::Scene& s) { BuildWorldListScene(s, database); });
    scenes.RegisterScene(kLevelListSceneIndex, kLevelListSceneName,
                         [&database](engine::Scene& s) { BuildLevelListScene(s, database); });
    scenes.RegisterScene(91, "Demo", BuildDemoScene);
    scenes.RegisterScene(kGameSceneIndex, kGameSceneName,
                         [&session](engine::Scene& s) { BuildGameScene(s, session); });
    scenes.RegisterScene(90, "PresentationDemo", BuildPresentationDemo);
}

void RegisterGameCommands(engine::ScriptDriver& driver, GameSession& session) {
    GameState& state = session.state;
    AddMenuState(state);
    HintControls::AddState(state);
    ExtraWordView::AddState(state);
    WinDisplaysView::AddState(state);
    AddScreenFaderState(state);
    RegisterPrefsCommands(driver);
    RegisterWheelCommands(driver);
    GameState::RegisterCommands(driver, session);
    RegisterBonusCommands(driver);
    RegisterSpeechCommands(driver, state);
    RegisterAdvertCommands(driver, state);
    RegisterStoreCommands(driver);
    // EnsurePersistentServices is passed as a callback and does not run during registration; the
    // dialog commands decide when to call it.
    RegisterDialogCommands(driver, [] { EnsurePersistentServices(); });
}
