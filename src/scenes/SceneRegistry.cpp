/*
 * Ties each build index and name to the function that builds that scene. Builders that need more
 * than the scene are wrapped in lambdas that pass on the database or the session.
 */
#include "scenes/SceneRegistry.h"

#include "engine/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/GameSession.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelListScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/WorldListScene.h"

void RegisterGameScenes(engine::SceneManager& scenes, GameSession& session) {
    // The lambdas refer to the session's own objects, so the session must outlive the registered
    // scenes.
    LevelDatabase& database = session.database;
    scenes.RegisterScene(kLoaderSceneIndex, "Loader", BuildLoaderScene);
    scenes.RegisterScene(kHomeSceneIndex, kHomeSceneName, BuildHomeScene);
    scenes.RegisterScene(kWorldListSceneIndex, kWorldListSceneName,
                         [&database](engine::Scene& s) { BuildWorldListScene(s, database); });
    scenes.RegisterScene(kLevelListSceneIndex, kLevelListSceneName,
                         [&database](engine::Scene& s) { BuildLevelListScene(s, database); });
    scenes.RegisterScene(kGameSceneIndex, kGameSceneName,
                         [&session](engine::Scene& s) { BuildGameScene(s, session); });
}
