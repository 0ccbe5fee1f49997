#include "game/BaseController.h"

#include "GameScreenFixture.h"
#include "engine/core/SceneManager.h"

namespace {

class BaseControllerTest : public GameScreenFixture {};

// Each entry counts, the store is flushed when the scene starts and on pause, and the
// persistent object is made once however often scenes start.
TEST_F(BaseControllerTest, CountsEntriesFlushesAndKeepsOnePersistentObject) {
    engine::SceneManager scenes;
    auto* store =
        dynamic_cast<engine::MemoryPreferenceStore*>(&engine::PreferenceStore::Instance());
    ASSERT_NE(store, nullptr);
    int made = 0;
    for (int entry = 1; entry <= 3; ++entry) {
        engine::Node node("Controller");
        node.SetActive(false);
        auto& c = node.AddComponent<BaseController>();
        c.sceneName = "Home";
        c.donotDestroyOnLoad = [&made](engine::Node& parent) -> engine::Node& {
            ++made;
            return parent.AddChild("Services");
        };
        CPlayerPrefs::useSecure = false;
        node.SetActive(true);
        EXPECT_TRUE(CPlayerPrefs::useSecure);
        EXPECT_EQ(c.numofEnterScene, entry);
        EXPECT_EQ(PrefCatalog::GetInt(PrefCatalog::numof_enter_scene_, "numof_enter_scene_Home"),
                  entry);
        // The scene's start flushes; an entry counted and nothing else writes nothing.
        const int saves = store->SaveCount();
        if (entry == 2) PrefCatalog::SetInt(PrefCatalog::Rated, 1);
        engine::Frame::Step();  // Start
        EXPECT_EQ(store->SaveCount(), saves + (entry == 2 ? 1 : 0));
        PrefCatalog::SetInt(PrefCatalog::levelsPlayed, entry);
        c.OnApplicationPause(true);  // the engine calls it on every component of the scene
        EXPECT_EQ(store->SaveCount(), saves + (entry == 2 ? 2 : 1));
    }
    EXPECT_EQ(made, 1);
    EXPECT_NE(scenes.persistentScene().Find(BaseController::kPersistentRoot), nullptr);
}

}  // namespace
