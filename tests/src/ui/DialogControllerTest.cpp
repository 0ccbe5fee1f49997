/*
 * Drives a dialog controller in a small scene, frame by frame, and checks the order of the events
 * that it and its dialogs write into the fixture's journal. Take() empties that journal, so an
 * expectation covers just what happened since the last call. The half-second waits matter: a
 * dialog closed after its opening has finished plays its hiding animation, while one closed
 * earlier ends at once and raises its events in another order. The last tests turn to links, the
 * preferences left by menu buttons, and tabs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogFixture.h"
#include "engine/anim/Animator.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/UrlOpener.h"
#include "ui/TabDialog.h"

using V = std::vector<std::string>;

// With nothing else open, the four options must behave alike. Each pass closes its dialog and
// waits for it to finish, so the next one starts from an empty stack.
TEST_F(DialogFixture, AnyOptionShowsTheFirstDialogAndRaisesTheOverlay) {
    for (DialogShow option : {DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, DialogShow::REPLACE_CURRENT,
                              DialogShow::STACK, DialogShow::OVER_CURRENT}) {
        SCOPED_TRACE(std::string(DialogShowName(option)));
        Dialog* d = Show(DialogType::Pause, option);
        // No frame has run yet: both events are raised inside ShowDialog, the dialog's own first.
        EXPECT_EQ(Take(), (V{"opened:Pause", "dialogs-opened"}));
        EXPECT_EQ(controller->current(), d);
        EXPECT_TRUE(d->IsShowing());
        EXPECT_TRUE(OverlayOn());
        EXPECT_EQ(d->node().parent()->name(), DialogController::kDialogRoot);
        Seconds(0.5f);
        d->Close();
        Seconds(0.5f);
        EXPECT_EQ(Take(), (V{"closed:Pause", "dialogs-closed", "complete:Pause"}));
        EXPECT_FALSE(OverlayOn());
        EXPECT_TRUE(Stack().empty());
    }
}

TEST_F(DialogFixture, DontShowIfOthersShowingDestroysTheNewCopy) {
    Dialog* first = Show(DialogType::Pause, DialogShow::STACK);
    Take();
    // GetDialog builds the copy before the controller decides whether it may show, so a refused
    // dialog already exists and has to be destroyed.
    Dialog* second = controller->GetDialog(DialogType::Shop);
    // The weak reference can still be asked after the destruction; the raw pointer must not be
    // used past the Step below.
    engine::Weak<Dialog> secondRef(*second);
    controller->ShowDialog(second, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Stack(), (std::vector<Dialog*>{first}));
    EXPECT_EQ(controller->current(), first);
    Step();
    EXPECT_FALSE(secondRef.get());
    // The numeric form that scene buttons use takes the same path.
    controller->ShowDialog(static_cast<int>(DialogType::Settings));
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(DialogFixture, StackedDialogComesBackWhenTheTopCloses) {
    Dialog* bottom = Show(DialogType::Pause, DialogShow::STACK);
    Seconds(0.5f);
    Dialog* top = Show(DialogType::Shop, DialogShow::STACK);
    // Being covered switches the node off and ends IsShowing, but the dialog keeps its place at
    // the bottom of the stack.
    EXPECT_FALSE(bottom->node().activeSelf());
    EXPECT_FALSE(bottom->IsShowing());
    EXPECT_EQ(Stack(), (std::vector<Dialog*>{bottom, top}));
    Seconds(0.5f);
    Take();

    // One dialog is still left in the stack, so the controller does not raise "dialogs-closed"
    // here.
    top->Close();
    // The hidden one is back at once, replaying its opening, without a second stack entry.
    EXPECT_EQ(Take(), (V{"closed:Shop", "opened:Pause", "dialogs-opened"}));
    EXPECT_EQ(controller->current(), bottom);
    EXPECT_TRUE(bottom->node().activeSelf());
    EXPECT_TRUE(bottom->anim->IsInState(DialogAnimation::kShowState));
    EXPECT_EQ(Stack(), (std::vector<Dialog*>{bottom}));
    EXPECT_TRUE(OverlayOn());
    Seconds(0.5f);
    // Shop finishes hiding in its own time, with Pause already open above the dimmer.
    EXPECT_EQ(Take(), (V{"complete:Shop"}));
    EXPECT_TRUE(bottom->IsIdle());
}

TEST_F(DialogFixture, ReplaceCurrentClosesThenOpensInOneCall) {
    Dialog* first = Show(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    Seconds(0.5f);
    Take();
    Dialog* second = Show(DialogType::Shop, DialogShow::REPLACE_CURRENT);
    // The stack is empty for a moment between the two dialogs, hence "dialogs-closed" before the
    // new opening. "complete:Pause" is absent because Pause is still playing its hiding animation.
    EXPECT_EQ(Take(), (V{"closed:Pause", "dialogs-closed", "opened:Shop", "dialogs-opened"}));
    EXPECT_TRUE(OverlayOn());
    EXPECT_EQ(Stack(), (std::vector<Dialog*>{second}));
    EXPECT_FALSE(first->IsShowing());
}

TEST_F(DialogFixture, ReplaceCurrentOverAStackShowsTheOneBelowFirst) {
    Dialog* a = Show(DialogType::Pause, DialogShow::STACK);
    Seconds(0.5f);
    Show(DialogType::Shop, DialogShow::STACK);
    Seconds(0.5f);
    Take();
    Dialog* c = Show(DialogType::Settings, DialogShow::REPLACE_CURRENT);
    // Closing Shop uncovers Pause, which opens again before Settings goes on top. The stack goes
    // from {Pause, Shop} to {Pause} to {Pause, Settings}; it is not empty at any point, so there
    // is no "dialogs-closed".
    EXPECT_EQ(Take(), (V{"closed:Shop", "opened:Pause", "dialogs-opened", "opened:Settings",
                         "dialogs-opened"}));
    EXPECT_EQ(Stack(), (std::vector<Dialog*>{a, c}));
    // The one brought back was enabled after the new one was made: still drawn and touched
    // under it.
    const auto canvases = engine::Canvas::ActiveCanvases();
    // Gives a dialog's place in the list, where a later canvas is drawn over an earlier one, or
    // end() if its canvas is not active.
    const auto at = [&canvases](Dialog* d) {
        return std::find(canvases.begin(), canvases.end(),
                         d->node().GetComponent<engine::Canvas>());
    };
    ASSERT_NE(at(a), canvases.end());
    EXPECT_LT(at(a), at(c));
}

TEST_F(DialogFixture, ClosingTwiceOrByAnotherTypeDoesNothing) {
    Dialog* d = Show(DialogType::Pause, DialogShow::STACK);
    Seconds(0.5f);
    Take();
    controller->CloseDialog(DialogType::Shop);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Pause));
    EXPECT_FALSE(controller->IsDialogShowing(DialogType::Shop));

    // Three routes to the same dialog within one frame. The first starts the hiding animation,
    // which keeps the dialog alive, so d is still valid for the second; the last two must add no
    // events.
    controller->CloseDialog(DialogType::Pause);
    d->Close();
    controller->CloseCurrentDialog();
    Seconds(0.5f);
    EXPECT_EQ(Take(), (V{"closed:Pause", "dialogs-closed", "complete:Pause"}));
    EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(DialogFixture, CloseWaitsForTheHidingAnimation) {
    Dialog* d = Show(DialogType::Pause, DialogShow::STACK);
    Seconds(0.5f);
    Take();
    d->Close();
    EXPECT_EQ(Take(), (V{"closed:Pause", "dialogs-closed"}));
    EXPECT_TRUE(d->anim->IsInState(DialogAnimation::kHideState));
    // Stops 0.05 s, or three frames, short of the end; the six frames after the check then carry
    // it past, so the duration is bounded from both sides.
    Seconds(DialogAnimation::kHideSeconds - 0.05f);
    EXPECT_TRUE(Take().empty());
    Seconds(0.1f);
    EXPECT_EQ(Take(), (V{"complete:Pause"}));
}

TEST_F(DialogFixture, CloseWithoutHidingAnimationOrMidOpeningIsImmediate) {
    // No hiding state at all.
    Dialog* plain = Show(DialogType::About, DialogShow::STACK);
    // The dialog is fully open by now, so the immediate close can only come from the missing
    // hiding state.
    Seconds(0.5f);
    Take();
    engine::Weak<Dialog> plainRef(*plain);
    plain->Close();
    // "complete" comes first here, the reverse of an animated close, as there is nothing to wait
    // for.
    EXPECT_EQ(Take(), (V{"complete:About", "closed:About", "dialogs-closed"}));
    Step();
    EXPECT_FALSE(plainRef.get());

    // Still opening (not idle) when closed.
    Dialog* opening = Show(DialogType::Pause, DialogShow::STACK);
    // One frame in, Pause is not idle yet, so it takes the immediate path although it does have a
    // hiding animation.
    Step();
    Take();
    opening->Close();
    EXPECT_EQ(Take(), (V{"complete:Pause", "closed:Pause", "dialogs-closed"}));
}

TEST_F(DialogFixture, HiddenInMidOpeningComesBackClosable) {
    Dialog* bottom = Show(DialogType::Pause, DialogShow::STACK);
    // No frame passes between the two calls, so Pause is switched off before its opening has
    // played.
    Dialog* top = Show(DialogType::Shop, DialogShow::STACK);
    Seconds(0.5f);
    top->Close();
    EXPECT_TRUE(bottom->IsShowing());
    Seconds(0.5f);
    Take();
    bottom->Close();
    // The absent "complete:Pause" is the point: the dialog became idle after it came back and now
    // plays its hiding animation. Stuck in mid-opening, it would have closed at once and the list
    // would begin with "complete:Pause".
    EXPECT_EQ(Take(), (V{"closed:Pause", "dialogs-closed"}));
}

TEST_F(DialogFixture, YesNoAndOkDialogsCarryTextsAndActions) {
    V calls;
    controller->ShowYesNoDialog(
        "", "هل تريد؟", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); },
        DialogShow::STACK);
    auto* yesNo = dynamic_cast<YesNoDialog*>(controller->current());
    ASSERT_NE(yesNo, nullptr);
    EXPECT_EQ(yesNo->title->GetComponent<engine::Label>()->text(), "");
    // The label holds shaped text, not the string passed in, so the expected value goes through
    // the same shaper call.
    EXPECT_EQ(yesNo->message->GetComponent<engine::Label>()->text(),
              engine::ArabicShaper::shape("هل تريد؟", true, false));
    Seconds(0.5f);
    yesNo->OnNoClick();
    EXPECT_EQ(calls, (V{"no"}));
    EXPECT_FALSE(controller->IsDialogShowing());

    controller->ShowOkDialog(
        "عنوان", "نص", [&] { calls.push_back("ok"); }, DialogShow::STACK);
    auto* ok = dynamic_cast<OkDialog*>(controller->current());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->title->GetComponent<engine::Label>()->text(),
              engine::ArabicShaper::shape("عنوان", true, false));
    Seconds(0.5f);
    ok->OnOkClick();
    // The list keeps growing over both dialogs, so this also shows that neither action of the
    // first one ran again.
    EXPECT_EQ(calls, (V{"no", "ok"}));
    EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(DialogFixture, MissingTemplateShowsNothing) {
    // The fixture's Build registers no template for Win, so there is nothing to make. SetUp
    // cleared the log, so the message found below comes from this test.
    EXPECT_EQ(controller->GetDialog(DialogType::Win), nullptr);
    controller->ShowDialog(DialogType::Win, DialogShow::STACK);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(engine::Log::Contains("No dialog template for Win"));
}

TEST_F(DialogFixture, BackKeyClosesTheCurrentDialog) {
    Show(DialogType::Pause, DialogShow::STACK);
    Seconds(0.5f);
    Take();
    BackKeyFrame();
    EXPECT_EQ(Take(), (V{"closed:Pause", "dialogs-closed"}));
    Seconds(0.5f);
    EXPECT_FALSE(OverlayOn());
}

TEST_F(DialogFixture, BackKeyClosesBothDialogsShownOverEachOther) {
    Show(DialogType::Pause, DialogShow::STACK);
    Seconds(0.5f);
    // OVER_CURRENT leaves Pause showing underneath, where STACK would hide it. One key press must
    // then take both: two completions, but a single "dialogs-closed" for the stack as a whole.
    Show(DialogType::Shop, DialogShow::OVER_CURRENT);
    Seconds(0.5f);
    Take();
    BackKeyFrame();
    Seconds(0.5f);
    const V events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete:Pause"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete:Shop"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "dialogs-closed"), 1);
    EXPECT_FALSE(controller->IsDialogShowing());
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(OverlayOn());
}

TEST_F(DialogFixture, BackKeyClosesOnlyTheTopOfAStack) {
    for (bool screenHandlesBackToo : {false, true}) {
        SCOPED_TRACE(screenHandlesBackToo);
        // A screen component that runs before the dialogs in the frame and closes the current
        // dialog on the back key as well: the dialog it uncovers must not take the same key.
        auto& screen = controller->node().AddComponent<Probe>();
        if (screenHandlesBackToo)
            screen.onUpdate = [this] {
                if (engine::Input::Main().GetBackDown()) controller->CloseCurrentDialog();
            };
        Step();
        Dialog* bottom = Show(DialogType::Pause, DialogShow::STACK);
        Seconds(0.5f);
        Show(DialogType::Shop, DialogShow::STACK);
        Seconds(0.5f);
        BackKeyFrame();
        Seconds(0.5f);
        EXPECT_EQ(controller->current(), bottom);
        EXPECT_TRUE(bottom->IsShowing());
        bottom->Close();
        // The probe stays on the controller's node after this pass, so its callback is dropped to
        // leave it idle.
        screen.onUpdate = nullptr;
        Seconds(0.5f);
    }
}

TEST_F(DialogFixture, BackKeyOfTheFrameThatOpenedADialogLeavesItOpen) {
    auto& opener = controller->node().AddComponent<Probe>();
    opener.onUpdate = [this] {
        if (engine::Input::Main().GetBackDown()) Show(DialogType::Pause, DialogShow::STACK);
    };
    Step();
    BackKeyFrame();
    // Waiting past the key's own frame also catches a close that would come late.
    Seconds(0.5f);
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Pause));
}

TEST_F(DialogFixture, SceneLoadDropsTheOldScenesDialogsAndTheDimmer) {
    // A controller and dimmer that outlive scenes, as on the persistent object.
    engine::Node& kept = scenes->activeScene()->CreateRoot("Kept");
    auto& keptController = kept.AddComponent<DialogController>();
    // The templates capture the fixture and not the scene, so these copies still work after scene
    // 1 is unloaded.
    keptController.baseDialogs = controller->baseDialogs;
    auto& dim = kept.AddChild("Dim").AddComponent<engine::Image>();
    dim.SetEnabled(false);
    dim.node().AddComponent<DialogOverlay>();
    scenes->DontDestroyOnLoad(kept);
    Step();
    keptController.ShowDialog(DialogType::Pause, DialogShow::STACK);
    EXPECT_TRUE(dim.enabled());
    // The Step below applies the load. The fixture's own controller goes with scene 1, so from
    // there on only the kept one may be used.
    scenes->LoadScene(2);
    Step();
    EXPECT_FALSE(keptController.IsDialogShowing());
    EXPECT_TRUE(keptController.dialogs().empty());
    EXPECT_FALSE(dim.enabled());
    // Dialogs of the new scene go into the new scene.
    keptController.ShowDialog(DialogType::Shop, DialogShow::STACK);
    ASSERT_NE(keptController.current(), nullptr);
    EXPECT_EQ(keptController.current()->node().scene(), scenes->activeScene());
}

TEST_F(DialogFixture, LinkAndNavigationHandlers) {
    auto owned = std::make_unique<engine::RecordingUrlOpener>();
    // Taken before ownership moves away; it stays valid until the instance is replaced at the end
    // of the test.
    engine::RecordingUrlOpener& opener = *owned;
    engine::UrlOpener::SetInstance(std::move(owned));
    auto& store = engine::PreferenceStore::Instance();

    Dialog* d = Show(DialogType::About, DialogShow::STACK);
    d->email = "team@example.org";
    d->AboutUs();
    d->RateUs();
    EXPECT_EQ(opener.opened(), (V{"mailto:team@example.org?subject=&body=",
                                  std::string(LinkSettings::kPlayStoreGamePage)}));
    EXPECT_EQ(store.GetInt("Rated"), 1);

    // Each menu button leaves the home screen one panel to open, and closes the dialog.
    scenes->RegisterScene(3, "Home", [](engine::Scene& s) { s.CreateRoot("Home"); });
    const struct {
        void (Dialog::*handler)();
        int showRandom, dailyMenu;
    } menus[] = {
        {&Dialog::HomeBtn, 0, 0}, {&Dialog::GotoRandomMenu, 1, 0}, {&Dialog::GotoDailyMenu, 0, 1}};
    for (const auto& m : menus) {
        scenes->LoadScene(1);  // the controller lives in this scene
        // Applies the load now and not in the next frame: Build runs and points controller at the
        // new object before Show uses it.
        scenes->ApplyPendingLoad();
        Step();
        Dialog* shown = Show(DialogType::About, DialogShow::REPLACE_CURRENT);
        // A value that none of the handlers should leave behind, so the 0 read below must have
        // been written by this one.
        store.SetInt("ShowMode", 7);
        (shown->*m.handler)();
        EXPECT_FALSE(shown->IsShowing());
        // The default of -1 tells a missing key from a stored 0. Both panel flags have to be
        // written each time: GotoRandomMenu leaves ShowRandom at 1, and GotoDailyMenu must bring
        // it back to 0.
        EXPECT_EQ(store.GetInt("ShowMode", -1), 0);
        EXPECT_EQ(store.GetInt("ShowRandom", -1), m.showRandom);
        EXPECT_EQ(store.GetInt("DailyMenu", -1), m.dailyMenu);
        Step();
        EXPECT_EQ(scenes->activeScene()->name(), "Home");
    }
    engine::UrlOpener::SetInstance(nullptr);
}

TEST_F(DialogFixture, DictionaryLinksEncodeTheWord) {
    // Each letter is two UTF-8 bytes and each byte is escaped: ك gives %D9%83, ت gives %D8%AA, ب
    // gives %D8%A8.
    EXPECT_EQ(LinkSettings::DictionaryWordUrl("كتب"),
              "https://ar.wiktionary.org/wiki/%D9%83%D8%AA%D8%A8");
    EXPECT_EQ(LinkSettings::DictionaryWordUrl("كتب", "https://d.example/w"),
              "https://d.example/w/%D9%83%D8%AA%D8%A8");
    EXPECT_TRUE(engine::UrlOpener::IsAcceptable(LinkSettings::DictionaryWordUrl("a b/../c")));
}

TEST_F(DialogFixture, TabsShowOnePageAtATime) {
    engine::Node& n = scenes->activeScene()->CreateRoot("Tabs");
    auto& tabs = n.AddComponent<TabDialog>();
    for (int i = 0; i < 3; ++i) {
        tabs.tabButtons.push_back(&n.AddChild("Button" + std::to_string(i)));
        tabs.tabContents.push_back(&n.AddChild("Page" + std::to_string(i)));
    }
    auto shown = [&] {
        std::string pages;
        // One digit per page from the left: "001" means that only the last of the three is active.
        for (engine::Node* p : tabs.tabContents) pages += p->activeSelf() ? '1' : '0';
        return pages;
    };
    tabs.TabChanged(2);
    EXPECT_EQ(shown(), "001");
    // A second active page makes a needless update visible: had SetCurrentTab(2) switched pages
    // again, this one would go off and the result would be "001".
    tabs.tabContents[0]->SetActive(true);
    tabs.SetCurrentTab(2);  // already current: nothing changes
    EXPECT_EQ(shown(), "101");
    tabs.SetCurrentTab(1);
    // A real change switches off the extra page too, so it cannot touch just the old tab and the
    // new one.
    EXPECT_EQ(shown(), "010");
    EXPECT_EQ(tabs.currentTab, 1);
}
