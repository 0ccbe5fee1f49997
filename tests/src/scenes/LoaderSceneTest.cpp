/*
 * Runs the loader scene against a small set of registered scenes and checks which scene it moves
 * on to and what level progress it leaves in the store.
 */
#include "scenes/LoaderScene.h"

#include <gtest/gtest.h>

#include "common/Prefs.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "scenes/GameScene.h"

namespace {

// Stored zeros stand for a new player and are expected to become 1, while 7 and 9 must come
// through unchanged.
struct Case {
    bool withHome;
    int storedLevel, storedUnlocked;
    const char* expectScene;
    int expectLevel, expectUnlocked;
};

// The loader goes on at once: home when it exists, else the game screen on the stored level,
// a new player's level 1 included.
TEST(LoaderScene, SendsThePlayerOn) {
    engine::Log::SetEcho(false);
    for (const Case k : {Case{false, 0, 0, "Game", 1, 1}, Case{false, 7, 9, "Game", 7, 9},
                         Case{true, 0, 0, "Home", 1, 1}}) {
        SCOPED_TRACE(k.expectScene);
        // Each case gets a store of its own, so levels written by the one before cannot leak in.
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        Prefs::currentLevel(k.storedLevel);
        Prefs::unlockedLevel(k.storedUnlocked);
        engine::Frame::Reset();
        {
            engine::SceneManager scenes;
            scenes.RegisterScene(kLoaderSceneIndex, "Loader", BuildLoaderScene);
            if (k.withHome) scenes.RegisterScene(1, "Home", [](engine::Scene&) {});
            scenes.RegisterScene(kGameSceneIndex, kGameSceneName, [](engine::Scene&) {});
            scenes.LoadScene(kLoaderSceneIndex);
            scenes.ApplyPendingLoad();
            // The first ApplyPendingLoad brings up the loader, this frame lets it request the next
            // scene, and the second call carries that request out.
            engine::Frame::Step();
            scenes.ApplyPendingLoad();
            ASSERT_NE(scenes.activeScene(), nullptr);
            EXPECT_EQ(scenes.activeScene()->name(), k.expectScene);
            scenes.UnloadAll();
        }
        EXPECT_EQ(Prefs::currentLevel(), k.expectLevel);
        EXPECT_EQ(Prefs::unlockedLevel(), k.expectUnlocked);
    }
    engine::PreferenceStore::SetInstance(nullptr);
}

}  // namespace
