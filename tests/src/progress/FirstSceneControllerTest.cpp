/*
 * Checks the home controller's start-up, its daily panel and its buttons through the stored
 * preferences they read and write. A test sets preferences, builds the controller with Home(),
 * which runs the start-up, and then looks at panels, labels, stored values and the loaded scene.
 * The counter DL_available links most of the tests: 3 to 7 stand for challenges 1 to 5. Buttons
 * store the chosen mode before the game scene loads, since that scene comes up about half a second
 * later.
 */
#include "progress/FirstSceneController.h"

#include "HomeFixture.h"
#include "common/CryptoPlayerPrefsX.h"
#include "common/Prefs.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/Label.h"
#include "progress/DailyChallenge.h"
#include "progress/NotificationsScript.h"
#include "ui/EscapReceiveMsg.h"

namespace PC = PrefCatalog;

namespace {

// The home controller with bare panels, labels and markers, awake (start-up done).
class FirstSceneTest : public HomeFixture {
  protected:
    // The node is inactive while it is wired, so start-up runs at SetActive(true) with every
    // reference in place. Each call replaces root and destroys the previous tree, so a controller
    // from an earlier call must not be used afterwards.
    FirstSceneController& Home() {
        root = std::make_unique<engine::Node>("Home");
        root->SetActive(false);
        auto& c = root->AddComponent<FirstSceneController>();
        c.random = &random;
        auto panel = [this](const char* name) {
            engine::Node& n = root->AddChild(name);
            n.AddComponent<EscapReceiveMsg>();
            return &n;
        };
        c.Mode = panel("Mode");
        c.RandomMenu = panel("RandomMenu");
        c.DailyMenu = panel("DailyMenu");
        c.DL_Available = &root->AddChild("DL_Available");
        c.DL_NotAvailable = &root->AddChild("DL_NotAvailable");
        c.Daily_Play_btn = &root->AddChild("Daily_Play_btn");
        c.dailyText = &root->AddChild("dailyText").AddComponent<engine::Label>();
        c.ChallengNumber = &root->AddChild("ChallengNumber").AddComponent<engine::Label>();
        c.ChallengeValue = &root->AddChild("ChallengeValue").AddComponent<engine::Label>();
        // Pointers to the controller's own fields, so the loop can fill P1 to P5 in order.
        engine::Node** markers[] = {&c.P1, &c.P2, &c.P3, &c.P4, &c.P5};
        for (int i = 0; i < 5; ++i) *markers[i] = &root->AddChild("P" + std::to_string(i + 1));
        root->SetActive(true);
        return c;
    }
    // One digit per marker from P1 to P5, '1' for shown: "11100" means three finished challenges.
    static std::string Markers(const FirstSceneController& c) {
        std::string s;
        for (engine::Node* m : {c.P1, c.P2, c.P3, c.P4, c.P5}) s += m->activeSelf() ? '1' : '0';
        return s;
    }
};

TEST_F(FirstSceneTest, FirstOpeningDrawsFiveChallengesInTheirRanges) {
    CryptoPlayerPrefsX::SetStringArray("level_progress_daily", std::vector<std::string>{"1", "0"});
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        // Resetting the flag makes each pass a first opening again; otherwise the controller would
        // keep the challenges of the previous seed.
        Set(PC::first_Time, 0);
        random.Seed(seed);
        Home();
        EXPECT_EQ(Int(PC::DL_available), 3);
        EXPECT_EQ(Int(PC::first_Time), 1);
        EXPECT_FALSE(CPlayerPrefs::HasKey("level_progress_daily"));
        for (int n = 1; n <= 5; ++n) {
            // Challenge n draws from entry n - 1; the first value of a range is included and its
            // end is not.
            const auto r = DailyChallenge::kRanges[static_cast<std::size_t>(n - 1)];
            EXPECT_GE(Daily(n), r.first) << n;
            EXPECT_LT(Daily(n), r.end) << n;
        }
    }
    // A later opening keeps the challenges and their progress.
    Set(PC::DL_available, 5);
    // first_Time is 1 by now, so this opening must leave both the counter and the drawn challenges
    // alone.
    const int daily3 = Daily(3);
    Home();
    EXPECT_EQ(Int(PC::DL_available), 5);
    EXPECT_EQ(Daily(3), daily3);
}

TEST_F(FirstSceneTest, ReturnFlagsOpenTheirPanelOnce) {
    struct Case {
        int showMode, showRandom, dailyMenu;
        const char* shown;  // Mode, RandomMenu, DailyMenu
        int showRandomAfter;
    };
    // The panels are built shown, so "000" proves that start-up hides them. ShowMode opens its
    // panel for 5 as well as for 1, whereas ShowRandom is consumed at 1 and a stored 2 stays 2.
    for (const Case k : {Case{0, 0, 0, "000", 0}, Case{1, 0, 0, "100", 0}, Case{0, 1, 0, "010", 0},
                         Case{0, 0, 1, "001", 0}, Case{5, 0, 0, "100", 0},
                         // Other values leave the random panel as it was built (shown).
                         Case{0, 2, 0, "010", 2}}) {
        SCOPED_TRACE(k.shown);
        Set(PC::ShowMode, k.showMode);
        Set(PC::ShowRandom, k.showRandom);
        Set(PC::DailyMenu, k.dailyMenu);
        Set(PC::Daily, 0);
        FirstSceneController& c = Home();
        std::string shown;
        for (engine::Node* p : {c.Mode, c.RandomMenu, c.DailyMenu})
            shown += p->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, k.shown);
        EXPECT_EQ(Int(PC::ShowMode), 0);
        EXPECT_EQ(Int(PC::ShowRandom), k.showRandomAfter);
        EXPECT_EQ(Int(PC::DailyMenu), 0);
        // The daily panel opens refreshed: an open challenge selects the daily mode.
        EXPECT_EQ(Int(PC::Daily), k.dailyMenu);
        EXPECT_EQ(Int(PC::ModeSelection), 1);
    }
    Set(PC::ShowRandom, 1);
    // The first opening uses up the flag, so the second one finds 0 and keeps the panel hidden.
    Home();
    FirstSceneController& again = Home();
    EXPECT_FALSE(again.RandomMenu->activeSelf());
}

TEST_F(FirstSceneTest, DailyPanelFollowsTheChallengeCounter) {
    struct Case {
        int available;
        const char* dailyText;
        const char* number;
        const char* markers;
        bool open;
    };
    // For an open day the challenge number is the counter minus 2 and the lit markers are the
    // counter minus 3: at 6, the fourth challenge waits behind three markers. At 0 and 1 the day
    // is done and all five are lit.
    const Case cases[] = {
        {3, "ابدأ التحدي", "التحدي الأول", "00000", true},
        {4, "استمرار", "التحدي الثاني", "10000", true},
        {6, "استمرار", "التحدي الرابع", "11100", true},
        {7, "استمرار", "التحدي الخامس", "11110", true},
        {0, "منجز", "اكتمل التحدي", "11111", false},
        {1, "منجز", "اكتمل التحدي", "11111", false},
    };
    FirstSceneController& c = Home();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.available);
        Set(PC::DL_available, k.available);
        // Starts from the opposite of the expected mode, so the later check proves that DL_Btn
        // wrote it.
        Set(PC::Daily, k.open ? 0 : 1);
        c.DL_Btn();
        EXPECT_EQ(c.dailyTextValue(), k.dailyText);
        // The controller keeps the plain text for comparison, while the label holds the form
        // shaped for display.
        EXPECT_EQ(c.dailyText->text(), engine::ArabicShaper::shape(k.dailyText, true, false));
        EXPECT_EQ(c.challengNumberValue(), k.number);
        EXPECT_EQ(Markers(c), k.markers);
        EXPECT_EQ(c.Daily_Play_btn->activeSelf(), k.open);
        EXPECT_EQ(c.DL_Available->activeSelf(), k.open);
        EXPECT_FALSE(c.DL_NotAvailable->activeSelf());
        EXPECT_EQ(Int(PC::Daily), k.open ? 1 : 0);
        if (k.open) {
            EXPECT_EQ(c.ChallengeValue->text(),
                      engine::ArabicShaper::shape(
                          "التحدي " + std::to_string(k.available - 2) + " من 5", true, false));
        }
    }
    // 2 and 8 count as open but name no challenge: labels and markers stay as they were.
    Set(PC::DL_available, 4);
    c.DL_Btn();
    for (int odd : {2, 8}) {
        Set(PC::DL_available, odd);
        c.DL_Btn();
        EXPECT_EQ(c.challengNumberValue(), "التحدي الثاني");
        EXPECT_EQ(Markers(c), "10000");
        EXPECT_TRUE(c.Daily_Play_btn->activeSelf());
    }
}

TEST_F(FirstSceneTest, RenewalWhileTheDailyPanelIsOpenShowsTheFirstChallenge) {
    engine::RecordingNotifications recorder;
    // Builds a home at the given counter, with the daily panel open or closed, and then lets the
    // timer renew the challenges. The controller it returns belongs to root and lives until the
    // next call.
    auto renew = [&](int available, bool panelOpen) -> FirstSceneController& {
        Set(PC::DL_available, available);
        FirstSceneController& c = Home();
        auto& timer = root->AddComponent<NotificationsScript>();
        timer.notifications = &recorder;
        timer.random = &random;
        c.DailyMenu->SetActive(panelOpen);
        if (panelOpen) c.DL_Btn();
        timer.ShowCoinNotification();
        return c;
    };
    // One day in progress and one finished: both must fall back to challenge 1 with no markers,
    // and the finished one must get its play button back.
    for (int available : {5, 0}) {
        SCOPED_TRACE(available);
        FirstSceneController& c = renew(available, true);
        EXPECT_EQ(c.dailyTextValue(), "ابدأ التحدي");
        EXPECT_EQ(c.challengNumberValue(), "التحدي الأول");
        EXPECT_EQ(Markers(c), "00000");
        EXPECT_TRUE(c.Daily_Play_btn->activeSelf());
        EXPECT_EQ(Int(PC::Daily), 1);
    }
    // A closed panel is drawn when it opens; the mode stays as the last button left it.
    Set(PC::Daily, 0);
    // The counter is renewed to 3 here too, but the daily mode is not selected, as nobody has
    // opened the panel.
    renew(0, false);
    EXPECT_EQ(Int(PC::DL_available), 3);
    EXPECT_EQ(Int(PC::Daily), 0);
}

// The home screen says which challenge waits or that the day is done, and says it again when
// the challenges are renewed with the home screen open.
TEST_F(FirstSceneTest, HomeLineNamesTheWaitingChallengeOrTheDayDone) {
    auto shaped = [](const std::string& s) { return engine::ArabicShaper::shape(s, true, false); };
    struct Case {
        int available;
        std::string line;
    };
    // The number shown is the counter minus 2, so 3 gives 1 and 7 gives 5. A counter of 2 reads as
    // done in this line, although the daily panel keeps its play button for it.
    for (const Case& c :
         {Case{3, "ينتظرك التحدي 1 من 5"}, Case{7, "ينتظرك التحدي 5 من 5"},
          Case{0, "أنجزت تحديات اليوم \u2713"}, Case{2, "أنجزت تحديات اليوم \u2713"}})
        EXPECT_EQ(FirstSceneController::DailyStateCaption(c.available), shaped(c.line))
            << c.available;

    Set(PC::first_Time, 1);  // not the first opening, which draws the day's challenges
    Set(PC::DL_available, 0);
    // Built by hand because Home() wires no dailyState, and the label has to be in place before
    // start-up fills it.
    root = std::make_unique<engine::Node>("Home");
    root->SetActive(false);
    auto& c = root->AddComponent<FirstSceneController>();
    c.random = &random;
    c.dailyState = &root->AddChild("DailyState").AddComponent<engine::Label>();
    root->SetActive(true);
    EXPECT_EQ(c.dailyState->text(), shaped("أنجزت تحديات اليوم \u2713"));
    Set(PC::DL_available, 3);
    // The label is redrawn by this call; changing the stored counter does not touch it.
    c.OnChallengesRenewed();
    EXPECT_EQ(c.dailyState->text(), shaped("ينتظرك التحدي 1 من 5"));
}

TEST_F(FirstSceneTest, DailyPlayStartsTheGameScreenOnlyWithAnOpenChallenge) {
    for (int available : {0, 2, 8, 3, 7}) {
        SCOPED_TRACE(available);
        FirstSceneController& c = Home();
        Set(PC::RandomLevels, 1);
        // Set after Home(), because a first opening writes 3 to the counter itself.
        Set(PC::DL_available, available);
        c.OnButtonClick_Daily(FirstSceneController::kGameSceneArg);
        EXPECT_EQ(Int(PC::RandomLevels), 0);
        // The mode is stored even when no challenge is open; just the loading depends on the
        // counter.
        EXPECT_EQ(Int(PC::Daily), 1);
        const bool plays = available >= 3 && available <= 7;
        // At 60 frames a second 29 frames are about 0.48 s and 31 about 0.52 s, so the two checks
        // enclose the delay.
        Frames(29);  // just under 0.5 s
        EXPECT_EQ(LoadedIndex(), -1);
        Frames(2);
        EXPECT_EQ(LoadedIndex(), plays ? 4 : -1);
        // Without this the scene loaded for 3 would still be there when 7 expects none at first.
        scenes->UnloadAll();
    }
}

TEST_F(FirstSceneTest, RandomAndContinueStoreTheModeBeforeLoading) {
    FirstSceneController& c = Home();
    // The daily mode is on beforehand, so the check below proves that the random button turns it
    // off.
    Set(PC::Daily, 1);
    c.RandomLevel_Length(6);
    c.OnButtonClick_Random(FirstSceneController::kGameSceneArg);
    EXPECT_EQ(Int(PC::R_Length), 6);
    EXPECT_EQ(Int(PC::RandomLevels), 1);
    EXPECT_EQ(Int(PC::Daily), 0);
    Frames(31);
    EXPECT_EQ(LoadedIndex(), 4);

    // Continue after the last pack of group 0: the win dialog left the next group unlocked.
    FirstSceneController& home = Home();
    Prefs::unlockedWorld(1);
    Prefs::unlockedSubWorld(17);
    Prefs::unlockedLevel(137);
    // Differs from the unlocked level, so 137 can be read back just if YesBtn copies the unlocked
    // address over the current one.
    Prefs::currentLevel(12);
    home.YesBtn();
    EXPECT_EQ(Int(PC::CameFromPrevious), 1);
    EXPECT_EQ(Int(PC::RandomLevels), 0);
    EXPECT_EQ(Int(PC::Daily), 0);
    EXPECT_EQ(Prefs::currentWorld(), 1);
    EXPECT_EQ(Prefs::currentSubWorld(), 17);
    EXPECT_EQ(Prefs::currentLevel(), 137);
}

TEST_F(FirstSceneTest, PlayOpensTheGroupPanelForANewPlayer) {
    FirstSceneController& c = Home();
    c.PlayBtnFirstTime();
    EXPECT_TRUE(c.Mode->activeSelf());
    FirstSceneController& later = Home();
    // The flag tells a returning player from a new one and is read on the press, so setting it
    // after start-up is enough.
    Set(PC::PlayBtnFirsttime, 1);
    later.PlayBtnFirstTime();  // offers to continue instead (a dialog)
    EXPECT_FALSE(later.Mode->activeSelf());
}

TEST_F(FirstSceneTest, BackClosesAnOpenPanelFirstAndQuitsOnlyOnTheNextPress) {
    FirstSceneController& c = Home();
    Frame();
    c.RandomMenu->SetActive(true);
    // Lets a frame pass with the panel open, so the press arrives while it is already up.
    Frame();
    engine::Input::Main().InjectBack();
    Frame();
    EXPECT_FALSE(c.RandomMenu->activeSelf());
    // The panel used up the press; had it also reached the controller, the log would show the quit
    // here.
    EXPECT_FALSE(engine::Log::Contains("Quit"));
    // A frame without a press separates the two, so the second counts as a new one and finds no
    // panel open.
    Frame();
    engine::Input::Main().InjectBack();
    Frame();
    EXPECT_TRUE(engine::Log::Contains("Quit"));
}

}  // namespace
