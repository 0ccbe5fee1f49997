/*
 * Opens the game's dialogs through the shared controller and checks their life cycle, their
 * buttons and the layout of their texts. SetUp() puts fresh global state and an empty screen in
 * place before the persistent services are made, and each test then runs on simulated time: show a
 * dialog, step half a second so it has finished opening, and look up its nodes by path. The layout
 * tests measure drawn text with Ink(), because a label's rectangle is usually larger than its
 * letters. The node paths are an agreement with the dialog templates: renaming a node there makes
 * the lookups here return null.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "economy/ShopDialog.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PersistentServices.h"
#include "ui/AudioPlayer.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/Music.h"
#include "ui/OkDialog.h"
#include "ui/PauseDialog.h"
#include "ui/QuitGameDialog.h"
#include "ui/Sound.h"
#include "ui/TButton.h"
#include "ui/YesNoDialog.h"

// The shared services on the persistent object, over an empty scene.
class DialogTemplatesTest : public ::testing::Test {
  protected:
    // Time, frames, scheduler and input are global and would carry over from the previous test, so
    // they are reset first. The store and an active scene must be there before
    // EnsurePersistentServices(), and the controller is fetched only after that call has made it.
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Input::Main().Reset();
        engine::Log::SetEcho(false);
        scenes = std::make_unique<engine::SceneManager>();
        engine::SceneManager::instance = scenes.get();
        scenes->RegisterScene(1, "Screen", [](engine::Scene& s) { s.CreateRoot("Screen"); });
        scenes->LoadScene(1);
        scenes->ApplyPendingLoad();
        EnsurePersistentServices();
        engine::Frame::Step();
        controller = DialogController::instance;
    }
    // Nodes go first, while the manager, scheduler and store still exist for anything they reach
    // during destruction; the store is removed last.
    void TearDown() override {
        scenes->UnloadAll();
        scenes.reset();
        engine::SceneManager::instance = nullptr;
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame: a span
    // that comes to 8.9999 frames runs 9, where plain truncation would run 8.
    static void Seconds(float s) { engine::Frame::Steps(static_cast<int>(s * 60.0f + 0.5f)); }

    std::unique_ptr<engine::SceneManager> scenes;
    DialogController* controller = nullptr;
};

TEST_F(DialogTemplatesTest, EveryTemplateOpensAndClosesThroughTheController) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(Sound::instance, nullptr);
    ASSERT_NE(Music::instance, nullptr);
    engine::Image* dim = nullptr;
    // Climbs from the controller towards the root and asks each ancestor for the shade. The loop
    // does not stop at a hit, so the match nearest the root is the one kept.
    for (engine::Node* n = &controller->node(); n->parent(); n = n->parent())
        if (engine::Node* shade = n->parent()->Find("DialogOverlay/Shade"))
            dim = shade->GetComponent<engine::Image>();
    ASSERT_NE(dim, nullptr);

    // Types with a class of their own are checked by dynamic_cast; for the others it is enough
    // that a dialog exists, and dialogType below tells them apart.
    const struct {
        DialogType type;
        bool (*isClass)(Dialog*);
    } cases[] = {
        {DialogType::Pause, [](Dialog* d) { return dynamic_cast<PauseDialog*>(d) != nullptr; }},
        {DialogType::Settings, [](Dialog* d) { return d != nullptr; }},
        {DialogType::Shop, [](Dialog* d) { return dynamic_cast<ShopDialog*>(d) != nullptr; }},
        {DialogType::removeAdsDialog, [](Dialog* d) { return d != nullptr; }},
        {DialogType::HowtoPlay, [](Dialog* d) { return d != nullptr; }},
        {DialogType::LoadingScreen, [](Dialog* d) { return d != nullptr; }},
        {DialogType::YesNo, [](Dialog* d) { return dynamic_cast<YesNoDialog*>(d) != nullptr; }},
        {DialogType::Ok, [](Dialog* d) { return dynamic_cast<OkDialog*>(d) != nullptr; }},
        {DialogType::QuitGame,
         [](Dialog* d) { return dynamic_cast<QuitGameDialog*>(d) != nullptr; }},
        {DialogType::RateUsScreen, [](Dialog* d) { return d != nullptr; }},
        {DialogType::About, [](Dialog* d) { return d != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(DialogTypeName(c.type)));
        controller->ShowDialog(c.type, DialogShow::REPLACE_CURRENT);
        Dialog* d = controller->current();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(c.isClass(d));
        EXPECT_EQ(d->dialogType, c.type);
        // A dialog counts as showing, and the shade is on, right after the call and before a frame
        // has run; it is idle only once the opening has finished.
        EXPECT_TRUE(d->IsShowing());
        EXPECT_TRUE(dim->enabled());
        // Dialogs belong to the screen, not to the persistent object.
        EXPECT_EQ(d->node().scene(), scenes->activeScene());
        Seconds(0.5f);
        EXPECT_TRUE(d->IsIdle());
        // `d` dangles once the closed dialog is destroyed. The weak reference can still be asked,
        // and its being empty proves the dialog was destroyed and not merely hidden.
        engine::Weak<Dialog> ref(*d);
        controller->CloseCurrentDialog();
        Seconds(0.5f);
        EXPECT_FALSE(ref.get());
        EXPECT_FALSE(dim->enabled());
    }
}

TEST_F(DialogTemplatesTest, SettingsSwitchesFlipTheStoredSwitches) {
    controller->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
    Seconds(0.5f);
    engine::Node& dialog = controller->current()->node();
    engine::Node* soundSwitch = dialog.Find("Panel/Sound/Switch");
    engine::Node* musicSwitch = dialog.Find("Panel/Music/Switch");
    ASSERT_TRUE(soundSwitch && musicSwitch);
    EXPECT_TRUE(soundSwitch->GetComponent<TButton>()->IsOn());
    // One click each must turn both off. The services are asked afterwards rather than the
    // switches, so a button that changed only its own look would fail.
    soundSwitch->GetComponent<engine::Button>()->Click();
    musicSwitch->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(Sound::instance->IsEnabled());
    EXPECT_FALSE(Music::instance->IsEnabled());
}

TEST_F(DialogTemplatesTest, PauseGoesOnToHowToPlay) {
    controller->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    Seconds(0.5f);
    controller->current()->node().Find("Panel/HowToPlay")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::HowtoPlay));
    // The pause dialog was replaced: a count of 2 would mean it still lies beneath the new one.
    // Both checks hold at once, with no frame stepped after the click.
    EXPECT_EQ(controller->dialogs().size(), 1u);
}

TEST_F(DialogTemplatesTest, ShortOfRubiesTheRemoveAdsDialogLeadsToTheShopWhichHasThePacks) {
    controller->ShowDialog(DialogType::removeAdsDialog, DialogShow::REPLACE_CURRENT);
    Seconds(0.5f);
    engine::Node* topUp = controller->current()->node().Find("Panel/RemoveAds/StoreBtn");
    // In the fresh store the player has too few rubies for the purchase, which is when this button
    // is shown. Finding the node is not enough, as it could be there but inactive.
    ASSERT_TRUE(topUp && topUp->activeInHierarchy());
    topUp->GetComponent<engine::Button>()->Click();
    Seconds(0.5f);
    ASSERT_TRUE(controller->IsDialogShowing(DialogType::Shop));
    // The shop's own remove-ads panel has no way to a shop that is already open.
    engine::Node& shop = controller->current()->node();
    EXPECT_TRUE(shop.Find("Panel/Pack2000/Buy"));
    EXPECT_FALSE(shop.Find("Panel/RemoveAds/StoreBtn"));
}

namespace {

// Where a label's glyphs are drawn: the laid-out text, as aligned in the label's rectangle,
// one font size high a line (the fonts' line skip adds room above and below).
engine::Rect Ink(engine::Label& label) {
    const engine::Rect r = label.node().GetComponent<engine::RectTransform>()->canvasRect();
    const float w = label.layout().width();
    // The height is capped at the box: two lines of size 26 make 52, but in a box 44 high they
    // count as 44. The text is taken as centred vertically.
    const float h = std::min(static_cast<float>(label.fontSize() * label.lineCount()), r.height);
    // Centred unless the alignment says otherwise. A text 100 wide in a box 300 wide starts 100 in
    // from the left when centred, 0 when left-aligned and 200 when right-aligned.
    float x = r.x + (r.width - w) / 2;
    if (label.horizontalAlignment() == engine::HAlign::Left) x = r.x;
    if (label.horizontalAlignment() == engine::HAlign::Right) x = r.xMax() - w;
    return {x, r.y + (r.height - h) / 2, w, h};
}

// Side by side, texts keep a word space apart, else they read as one.
bool RunTogether(const engine::Rect& a, const engine::Rect& b) {
    // The gap counts only sideways. If one text ends at x 100, a neighbour on the same line
    // starting at 111 runs into it and one at 112 does not. Vertically the two must overlap by
    // more than 1, so lines stacked edge to edge pass.
    const float gap = 12;
    return a.x < b.xMax() + gap && b.x < a.xMax() + gap && a.y < b.yMax() - 1 && b.y < a.yMax() - 1;
}

}  // namespace

// No text of a dialog runs into another: names, counts and captions side by side keep apart.
TEST_F(DialogTemplatesTest, NoTwoTextsOfADialogRunIntoEachOther) {
    for (DialogType type :
         {DialogType::Pause, DialogType::Settings, DialogType::Shop, DialogType::removeAdsDialog,
          DialogType::HowtoPlay, DialogType::YesNo, DialogType::Ok, DialogType::QuitGame,
          DialogType::RateUsScreen, DialogType::About}) {
        SCOPED_TRACE(std::string(DialogTypeName(type)));
        controller->ShowDialog(type, DialogShow::REPLACE_CURRENT);
        Seconds(0.5f);
        Dialog* d = controller->current();
        ASSERT_NE(d, nullptr);
        std::vector<engine::Label*> labels;
        // Empty or inactive labels draw nothing, yet their rectangles may lie over other texts, so
        // they are left out.
        for (engine::Label* l : d->node().GetComponentsInChildren<engine::Label>())
            if (!l->text().empty() && l->node().activeInHierarchy()) labels.push_back(l);
        // Each pair is compared once; RunTogether() gives the same answer in either order, so the
        // reverse pairs add nothing.
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(RunTogether(Ink(*labels[i]), Ink(*labels[j])))
                    << labels[i]->node().path() << " and " << labels[j]->node().path();
        controller->CloseCurrentDialog();
        Seconds(0.5f);
    }
}

// A button's caption keeps clear of the button's rounded ends: a long one is drawn smaller
// rather than touching the edge.
TEST_F(DialogTemplatesTest, ButtonCaptionsKeepClearOfTheRoundedEnds) {
    for (DialogType type :
         {DialogType::Pause, DialogType::Settings, DialogType::Shop, DialogType::removeAdsDialog,
          DialogType::YesNo, DialogType::Ok, DialogType::QuitGame, DialogType::RateUsScreen,
          DialogType::About, DialogType::PlayBtnDialog}) {
        SCOPED_TRACE(std::string(DialogTypeName(type)));
        controller->ShowDialog(type, DialogShow::REPLACE_CURRENT);
        Seconds(0.5f);
        Dialog* d = controller->current();
        ASSERT_NE(d, nullptr);
        for (engine::Button* b : d->node().GetComponentsInChildren<engine::Button>()) {
            // Only a caption in a child named "Label" is measured; buttons without one, or with an
            // empty or hidden one, are passed over.
            engine::Node* caption = b->node().Find("Label");
            auto* label = caption ? caption->GetComponent<engine::Label>() : nullptr;
            if (!label || label->text().empty() || !caption->activeInHierarchy()) continue;
            const engine::Rect box = b->node().GetComponent<engine::RectTransform>()->canvasRect();
            const engine::Rect ink = Ink(*label);
            // A quarter of the height is kept free at each end. A button 200 wide and 60 high
            // keeps 15 on either side, which leaves 170 for a centred caption; the 0.5 in the
            // check allows for rounding.
            const float end = box.height * 0.25f;
            EXPECT_TRUE(ink.x >= box.x + end - 0.5f && ink.xMax() <= box.xMax() - end + 0.5f)
                << b->node().path() << ": caption " << ink.width << " wide in a button "
                << box.width << " x " << box.height;
        }
        controller->CloseCurrentDialog();
        Seconds(0.5f);
    }
}

// A question asked without a title has no empty title ribbon; the next one with a title has.
TEST_F(DialogTemplatesTest, AnUntitledDialogShowsNoTitleRibbon) {
    // The untitled case comes again after the titled one, so a ribbon left over from the dialog
    // before would be noticed.
    for (const std::string title : {"", "الخروج", ""}) {
        controller->ShowYesNoDialog(title, "هل تريد إعادة اللعب؟", nullptr, nullptr,
                                    DialogShow::REPLACE_CURRENT);
        Seconds(0.5f);
        engine::Node* ribbon = controller->current()->node().Find("Panel/Ribbon");
        // The ribbon node must exist in both cases; without a title it is only inactive.
        ASSERT_NE(ribbon, nullptr);
        EXPECT_EQ(ribbon->activeInHierarchy(), !title.empty()) << "title \"" << title << "\"";
    }
}

// The loading screen's bar grows from the track's right end and is full before the scene
// load that follows it 0.5 s later, while the bar's own count is still climbing.
TEST_F(DialogTemplatesTest, LoadingBarGrowsFromTheRightAndIsFullWithinTheLoadDelay) {
    controller->ShowDialog(DialogType::LoadingScreen, DialogShow::STACK);
    engine::Node& dialog = controller->current()->node();
    // Looks the node up and measures it anew on each call, since the bar's rectangle changes from
    // frame to frame.
    auto rectOf = [&dialog](const char* path) {
        return dialog.Find(path)->GetComponent<engine::RectTransform>()->canvasRect();
    };
    // The hidden count and the visible bar are separate nodes: Fill holds the slower count, Bar is
    // what is measured against the track.
    const auto* counted = dialog.Find("Panel/Track/Fill")->GetComponent<engine::Image>();
    float lastPart = 0;
    for (float t : {0.1f, 0.25f, 0.45f}) {
        SCOPED_TRACE(t);
        // The listed times are points on the clock that SetUp() reset, while Seconds() takes a
        // span, so the time already passed is subtracted. The step from 0.1 to 0.25 runs about 9
        // frames.
        Seconds(t - engine::Time::time());
        const engine::Rect track = rectOf("Panel/Track"), bar = rectOf("Panel/Track/Bar");
        EXPECT_NEAR(bar.xMax(), track.xMax(), 0.01f) << "anchored to the right end";
        // Starting from 0, this also requires some visible width at the first sample. With the
        // right ends equal, a growing width can only move the left edge.
        EXPECT_GT(bar.width / track.width, lastPart) << "grows leftwards";
        lastPart = bar.width / track.width;
    }
    // `lastPart` now holds the sample at 0.45 s, just before the load at 0.5 s.
    EXPECT_NEAR(lastPart, 1.0f, 1e-3f) << "full before the load";
    EXPECT_LT(counted->fillAmount(), 1.0f) << "the count itself keeps its pace";
}
