/*
 * Checks how screens follow one another: which scene index a button, key or dialog leads to, when
 * the load happens and whether the fader covers it. A test plugs its own widgets into a scene
 * through buildScreen and then calls Load, which clears the record of loads, so that loads holds
 * just what the tested action caused. Frames are stepped by hand, and timing is judged by the game
 * time noted with each load. The services are reached through static instances and outlive the
 * scene changes within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/PrefCatalog.h"
#include "engine/anim/Animator.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "game/WinDialog.h"
#include "scenes/PersistentServices.h"
#include "ui/ButtonGotoScene.h"
#include "ui/CUtils.h"
#include "ui/DialogController.h"
#include "ui/GotoScene.h"
#include "ui/ScreenFader.h"

namespace C = PrefCatalog;

// Five bare screens at the build indexes of the chain, with the shared services (dialogs,
// fader) on the persistent object; every load is written down with its game time.
class SceneChainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Input::Main().Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        scenes = std::make_unique<engine::SceneManager>();
        // The static instance only borrows the manager. The fixture owns it, so TearDown has to
        // clear the pointer as well.
        engine::SceneManager::instance = scenes.get();
        for (int i = 0; i <= 4; ++i)
            scenes->RegisterScene(i, "Screen" + std::to_string(i), [this](engine::Scene& s) {
                screen = &s.CreateRoot("Screen");
                // Looked up at load time, not at registration, so a test can set buildScreen after
                // SetUp and have the next load use it.
                if (buildScreen) buildScreen(*screen);
            });
        loaded_ = scenes->sceneLoaded.Add([this](int index) {
            loads.push_back({index, engine::Time::time()});
        });
        EnsurePersistentServices();
        Load(1);
    }
    void TearDown() override {
        // The subscription is dropped before the manager whose event it listens to, and the scenes
        // are unloaded while the manager and the preference store still exist.
        loaded_.Reset();
        scenes->UnloadAll();
        scenes.reset();
        engine::SceneManager::instance = nullptr;
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::Input::Main().Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    void Load(int index) {
        scenes->LoadScene(index);
        engine::Frame::Steps(2);  // loaded at the end of the first, started in the second
        loads.clear();
    }
    int Active() const { return scenes->activeSceneIndex(); }
    static void Step(int frames = 1) { engine::Frame::Steps(frames); }
    // Presses the back key for a single stepped frame. The first BeginFrame brings in the injected
    // press and the second ends it, so later steps do not see it again.
    static void BackKeyFrame() {
        engine::Input::Main().InjectBack();
        engine::Input::Main().BeginFrame();
        Step();
        engine::Input::Main().BeginFrame();
    }
    // Also false when there is no controller at all.
    static bool Showing(DialogType type) {
        return DialogController::instance && DialogController::instance->IsDialogShowing(type);
    }

    struct LoadAt {
        int index;
        float time;
    };
    std::unique_ptr<engine::SceneManager> scenes;
    // Empty means a bare screen. It stays set across loads, so a builder that captures a test's
    // locals must not run once those are gone.
    std::function<void(engine::Node&)> buildScreen;
    engine::Node* screen = nullptr;
    std::vector<LoadAt> loads;

  private:
    // Declared after scenes, so even without the Reset in TearDown it would be destroyed before
    // the manager.
    engine::Subscription loaded_;
};

TEST_F(SceneChainTest, FadedLoadCoversThenLoadsThenUncoversOnceTheSceneIsThere) {
    ScreenFader* fader = ScreenFader::instance;
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(fader->circle, nullptr);
    EXPECT_FALSE(fader->covered());
    EXPECT_FALSE(fader->circle->activeSelf());

    const float start = engine::Time::time();
    CUtils::LoadScene(3, true);
    Step();
    EXPECT_TRUE(fader->covered());
    EXPECT_TRUE(fader->circle->activeSelf());
    EXPECT_TRUE(fader->anim->IsInState(ScreenFader::kOutState));
    // The cover takes the touches meant for the screen beneath.
    EXPECT_EQ(engine::Raycaster::Raycast({360, 640}), fader->cover);

    while (loads.empty() && engine::Time::time() - start < 1) Step();
    // The loop gives up after a second of game time, so the count is asserted before loads[0] is
    // read.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].index, 3);
    // The load waits for the cover to close. It can only fall on a frame, hence the tolerance of a
    // frame and a half, 0.025 s.
    EXPECT_NEAR(loads[0].time - start, ScreenFader::DURATION, 1.5f / 60);
    // Still covered while the new scene comes in, uncovered a fade later.
    EXPECT_TRUE(fader->covered());
    EXPECT_TRUE(fader->anim->IsInState(ScreenFader::kInState));
    // Four frames are about 0.067 s and eight about 0.133 s. The cover must lift between the two.
    Step(4);
    EXPECT_TRUE(fader->covered());
    Step(4);
    EXPECT_FALSE(fader->covered());
    EXPECT_FALSE(fader->circle->activeSelf());
    EXPECT_EQ(engine::Raycaster::Raycast({360, 640}), nullptr);
    EXPECT_EQ(Active(), 3);

    // A plain load does not involve the fader.
    CUtils::LoadScene(2, false);
    Step();
    EXPECT_EQ(Active(), 2);
    EXPECT_FALSE(fader->covered());
}

TEST_F(SceneChainTest, WithoutAFaderAFadedLoadHappensDirectly) {
    ScreenFader* fader = ScreenFader::instance;
    // The fader is only unhooked, not destroyed, and it is put back before the ASSERT below, which
    // can leave the test early.
    ScreenFader::instance = nullptr;
    CUtils::LoadScene(4, true);
    Step();
    ScreenFader::instance = fader;
    EXPECT_EQ(Active(), 4);
    EXPECT_TRUE(engine::Log::Contains("No screen fader"));
    // Reloading keeps the active index.
    CUtils::ReloadScene(false);
    Step();
    // A reload counts as a load of its own, so the record holds index 4 twice.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].index, 4);
}

TEST_F(SceneChainTest, GroupChoiceSetsTheGroupAndItsFirstPackAndLeavesTheOtherModes) {
    struct Case {
        int val, unlockSub;
    };
    // Each pair is a group and the first pack it must select: choosing group 1 sets UnlockSub to
    // 17, choosing group 2 sets it to 143.
    for (const Case k : {Case{0, 0}, Case{1, 17}, Case{2, 143}}) {
        SCOPED_TRACE(k.val);
        // Stale values go in first, so a flag left uncleared or a pack left unwritten shows up. 99
        // matches none of the expected packs.
        C::SetInt(C::RandomLevels, 1);
        C::SetInt(C::Daily, 1);
        C::SetInt(C::UnlockSub, 99);
        ButtonGotoScene button;
        button.Mode(k.val);
        EXPECT_EQ(C::GetInt(C::activeWorld), k.val);
        EXPECT_EQ(C::GetInt(C::UnlockSub), k.unlockSub);
        EXPECT_EQ(C::GetInt(C::RandomLevels), 0);
        EXPECT_EQ(C::GetInt(C::Daily), 0);
    }
}

TEST_F(SceneChainTest, SceneButtonLoadsTheNextIndexHalfASecondBehindTheLoadingScreen) {
    ButtonGotoScene* goTo = nullptr;
    buildScreen = [&goTo](engine::Node& root) {
        engine::Node& n = root.AddChild("Group1");
        n.AddComponent<engine::Button>();
        goTo = &n.AddComponent<ButtonGotoScene>();
        // The button adds one to its index, so 1 here leads to scene 2.
        goTo->sceneIndex = 1;
    };
    Load(1);
    ASSERT_NE(goTo, nullptr);
    const float start = engine::Time::time();
    // The test never sets button: the component must have found the engine::Button on its own node
    // by the time Load returns.
    goTo->button->Click();
    Step();
    EXPECT_TRUE(Showing(DialogType::LoadingScreen));
    while (loads.empty() && engine::Time::time() - start < 2) Step();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].index, 2);
    EXPECT_NEAR(loads[0].time - start, ButtonGotoScene::kLoadDelay, 1.5f / 60);
    // The loading screen belonged to the old scene.
    EXPECT_FALSE(Showing(DialogType::LoadingScreen));
}

// The back button of a list screen: its key acts as a press, unless a dialog is up, in which
// case the key is the dialog's.
TEST_F(SceneChainTest, BackKeyLeavesAListScreenOnlyWithoutADialog) {
    for (bool withButton : {true, false}) {
        SCOPED_TRACE(withButton ? "ButtonGotoScene" : "GotoScene");
        buildScreen = [withButton](engine::Node& root) {
            engine::Node& n = root.AddChild("Back");
            if (withButton) {
                n.AddComponent<engine::Button>();
                auto& b = n.AddComponent<ButtonGotoScene>();
                b.sceneIndex = 0;  // the home screen, one on
                b.useKeyCode = true;
            } else {
                auto& g = n.AddComponent<GotoScene>();
                // GotoScene takes its index as it stands, while ButtonGotoScene adds one, so 1
                // here and 0 above both lead to screen 1.
                g.sceneIndex = 1;
                g.useKeyCode = true;
            }
        };
        Load(2);
        DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::STACK);
        Step(30);
        ASSERT_TRUE(Showing(DialogType::Pause));
        BackKeyFrame();
        // A full second outlasts the half-second delay of ButtonGotoScene, so an unwanted load
        // would have shown up by now.
        Step(60);
        EXPECT_EQ(Active(), 2);
        EXPECT_TRUE(loads.empty());
        EXPECT_FALSE(Showing(DialogType::Pause));

        // With the dialog gone the same key counts as a press. The 40 frames, about 0.67 s, leave
        // room for the button's delay.
        BackKeyFrame();
        Step(40);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].index, 1);
    }
}

// The win dialog's ways on from the game screen, by mode and daily state.
TEST_F(SceneChainTest, WinDialogGoesOnToTheNextLevelTheLevelListOrHome) {
    struct Case {
        const char* name;
        int daily, challenge;
        enum { Next, Levels, BackKey } press;
        int expectIndex;
        bool faded;
        int expectAds;
    };
    // In daily mode the next button depends on DL_available: with 7 left it goes to another level
    // at 4, with 0 it goes home to 1 behind the fader. The level list and the back key both lead
    // to 3 and show no ad.
    const Case cases[] = {
        {"campaign next", 0, 0, Case::Next, 4, false, 1},
        {"daily next with challenges left", 1, 7, Case::Next, 4, false, 1},
        {"daily next after the fifth", 1, 0, Case::Next, 1, true, 1},
        {"level list", 0, 0, Case::Levels, 3, true, 0},
        {"back key", 1, 0, Case::BackKey, 3, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        C::SetInt(C::Daily, k.daily);
        C::SetInt(C::DL_available, k.challenge);
        C::SetInt(C::levels_won, 10);  // past a new player's quiet first levels
        // The three flags start at 1, so the check at the end can tell a reset to 0 on the way
        // home from flags left alone.
        for (const PrefKey* flag : {&C::DailyMenu, &C::ShowMode, &C::ShowRandom})
            C::SetInt(*flag, 1);
        WinDialog* dialog = nullptr;
        int ads = 0;
        buildScreen = [&dialog, &ads](engine::Node& root) {
            engine::Node& n = root.AddChild("WinDialogD");
            // Kept inactive until the scene has loaded, so both callbacks are set before the
            // dialog comes up.
            n.SetActive(false);
            dialog = &n.AddComponent<WinDialog>();
            dialog->highestLevel = [](int, int) { return 0; };
            dialog->showAD = [&ads] { ++ads; };
        };
        Load(4);
        dialog->node().SetActive(true);
        Step();
        ASSERT_TRUE(dialog->IsShowing());
        // The destination must come up bare. The builder would otherwise add another WinDialog
        // there and repoint dialog at it.
        buildScreen = nullptr;

        const float start = engine::Time::time();
        switch (k.press) {
            case Case::Next:
                dialog->NextClick();
                break;
            case Case::Levels:
                dialog->GotolevelSeleciton();
                break;
            case Case::BackKey:
                BackKeyFrame();
                break;
        }
        // Read straight after the press, because the 20 frames below, about 0.33 s, outlast both
        // halves of the fade and the fader would be open again.
        const bool covered = ScreenFader::instance->covered();
        // Closed by hiding: the game screen's controller still holds the display.
        EXPECT_FALSE(dialog->IsShowing());
        EXPECT_FALSE(dialog->node().activeSelf());
        Step(20);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].index, k.expectIndex);
        EXPECT_EQ(covered, k.faded);
        if (k.faded) {
            // A faded load may not come before the cover has closed. The 1e-3 takes up rounding in
            // the float clock.
            EXPECT_GE(loads[0].time - start, ScreenFader::DURATION - 1e-3f);
        }
        EXPECT_EQ(ads, k.expectAds);
        const bool homeOnMainPage = k.expectIndex == 1;
        for (const PrefKey* flag : {&C::DailyMenu, &C::ShowMode, &C::ShowRandom})
            EXPECT_EQ(C::GetInt(*flag), homeOnMainPage ? 0 : 1) << flag->name;
    }
}
