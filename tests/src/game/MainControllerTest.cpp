/*
 * Exercises the game controller over the life of a level, with stored preferences as its main
 * input and output. Flags there choose campaign, random or daily play; AssembleLevel reads them at
 * each call and fills gameLevel from the level database, while OnComplete pays and records a win
 * at once but shows it about a second later. Tests therefore set the flags first, call the
 * controller, then step time with Seconds to reach the delayed part. Later tests cover the back
 * key, the hint broadcast and a lost corpus table. Preferences, log and input are shared state, so
 * loops reset what they compare.
 */
#include <algorithm>
#include <set>

#include "GameScreenFixture.h"
#include "data/DataService.h"
#include "engine/input/Input.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Label.h"
#include "game/WinDialog.h"
#include "ui/EscapReceiveMsg.h"

namespace {

namespace C = PrefCatalog;
using U = std::u32string;

class MainControllerTest : public GameScreenFixture {};

TEST(MainControllerStatics, UniqueRandomNumbers) {
    engine::Random rng(3);
    // The upper bound is exclusive: 0 to 5 offers five values, too few for six distinct ones, so
    // the result is empty instead of a shorter row.
    EXPECT_EQ(MainController::uniqueRandomNumbers(0, 5, 6, &rng), std::nullopt);
    // A range exactly as long as asked comes back in order, untouched by the source.
    EXPECT_EQ(MainController::uniqueRandomNumbers(2, 8, 6, &rng),
              (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // Collects whole rows, order included, to count how many of the twenty draws differ. The inner
    // set drops repeats within one row and, being sorted, has the smallest and largest number at
    // its ends.
    std::set<std::vector<int>> seen;
    for (int run = 0; run < 20; ++run) {
        auto drawn = MainController::uniqueRandomNumbers(0, 12, 8, &rng);
        ASSERT_TRUE(drawn);
        ASSERT_EQ(drawn->size(), 8u);
        std::set<int> distinct(drawn->begin(), drawn->end());
        EXPECT_EQ(distinct.size(), 8u);
        EXPECT_GE(*distinct.begin(), 0);
        EXPECT_LT(*distinct.rbegin(), 12);
        seen.insert(*drawn);
    }
    EXPECT_GT(seen.size(), 10u);  // really shuffled, not a fixed pick
    // Unseeded calls use a fresh clock-seeded source and still draw distinct rows.
    auto clockDrawn = MainController::uniqueRandomNumbers(0, 30, 8);
    ASSERT_TRUE(clockDrawn);
    EXPECT_EQ(std::set<int>(clockDrawn->begin(), clockDrawn->end()).size(), 8u);
}

TEST(MainControllerStatics, SortByLengthIsStable) {
    // The lengths are 5, 3, 4 and 3, so the two three-letter words lead and must keep the order
    // they came in.
    EXPECT_EQ(MainController::SortByLength({U"ابجده", U"حرف", U"كتاب", U"فرح"}),
              (std::vector<U>{U"حرف", U"فرح", U"كتاب", U"ابجده"}));
    // Alphabetical order would swap the two-letter words; keeping them as given shows that length
    // alone decides.
    EXPECT_EQ(MainController::SortByLength({U"بب", U"اا", U"ج"}),
              (std::vector<U>{U"ج", U"بب", U"اا"}));
}

TEST_F(MainControllerTest, FirstStartPaysOnceAndCampaignLevelIsAssembled) {
    Campaign(0, 0, 2);  // letters stored with blanks
    MainController& c = Controller();
    EXPECT_EQ(Int(C::ModeSelection), 0);
    EXPECT_EQ(MainController::instance, &c);
    ASSERT_TRUE(c.AssembleLevel());
    EXPECT_EQ(Int(C::coins), 110);
    // FirstTime at 1 records that the start payment was made. Tests below that add up coins set it
    // beforehand, so that this payment cannot blur their sums.
    EXPECT_EQ(Int(C::FirstTime), 1);
    EXPECT_EQ(Int(C::PlayBtnFirsttime), 1);
    EXPECT_EQ(c.gameLevel.word, U"سحن");
    EXPECT_EQ(c.mode(), MainController::Mode::Campaign);

    DataService& ds = *c.ds;
    // The database counts worlds and sub-worlds from 1, the preferences from 0. Position 0, 0, 2
    // is therefore row 1, 1, 2; the level number is passed on unchanged.
    const auto stored = ds.SelectAnswers(1, 1, 2);
    EXPECT_EQ(c.gameLevel.validWords.size(), stored.size());
    EXPECT_EQ(c.gameLevel.Word_harakat.size(), stored.size());
    EXPECT_TRUE(std::is_sorted(c.gameLevel.answers.begin(), c.gameLevel.answers.end(),
                               [](const U& a, const U& b) { return a.size() < b.size(); }));
    EXPECT_TRUE(engine::Log::Contains("World:0, subworld: 0, Level: 2"));

    ASSERT_TRUE(c.AssembleLevel());  // a second start pays nothing
    EXPECT_EQ(Int(C::coins), 110);
}

TEST_F(MainControllerTest, MissingCampaignRowIsRefusedAndLogged) {
    Campaign(0, 0, 9999);
    MainController& c = Controller();
    EXPECT_FALSE(c.AssembleLevel());
    EXPECT_TRUE(
        engine::Log::Contains("No level in the database at world 0, sub-world 0, level 9999"));
}

// The campaign ends where the level data ends: the fixture's last group stops at sub-world 144.
TEST_F(MainControllerTest, CampaignEndComesFromTheLevelData) {
    struct Case {
        int world, subWorld, level;
        const char* logged;
    };
    // The first case lies past the last sub-world, the second inside it at a level that has no
    // row. Each has its own message, so the end of the campaign can be told from a gap in the
    // data.
    for (const Case& k : {
             Case{2, 145, 1, "No level after the last at world 2, sub-world 145"},
             Case{2, 144, 9999, "No level in the database at world 2, sub-world 144, level 9999"},
         }) {
        SCOPED_TRACE(k.logged);
        // Without this, a line logged by the previous case could satisfy the check.
        engine::Log::Clear();
        Campaign(k.world, k.subWorld, k.level);
        MainController& c = Controller();
        EXPECT_FALSE(c.AssembleLevel());
        EXPECT_TRUE(engine::Log::Contains(k.logged));
    }
}

TEST_F(MainControllerTest, RandomLengthChoosesTheSetRange) {
    struct Case {
        int length, first, end;
    };
    // The ranges are half-open and adjoin: length 4 owns ids 16 to 185, and 186 already belongs to
    // length 5. They must match the order of the sets in the database, which the word size check
    // below confirms for the ids drawn.
    for (const Case k : {Case{3, 0, 16}, Case{4, 16, 186}, Case{5, 186, 597}, Case{6, 597, 965},
                         Case{7, 965, 1027}}) {
        SCOPED_TRACE(k.length);
        Set(C::RandomLevels, 1);
        Set(C::R_Length, k.length);
        MainController& c = Controller();
        for (int draw = 0; draw < 15; ++draw) {
            ASSERT_TRUE(c.AssembleLevel());
            EXPECT_GE(c.GenerateRandomValue, k.first);
            EXPECT_LT(c.GenerateRandomValue, k.end);
            EXPECT_EQ(c.gameLevel.word.size(), static_cast<size_t>(k.length));
            EXPECT_EQ(c.mode(), MainController::Mode::Random);
        }
        EXPECT_TRUE(engine::Log::Contains("random Value: "));
        EXPECT_TRUE(engine::Log::Contains("Length: "));
    }
    // Outside 3..7 the id stays what it was.
    Set(C::R_Length, 9);
    MainController& c = Controller();
    // Id 20 belongs to the four-letter sets. RandomLevels is still 1 from the loop, so this is a
    // random start whose length 9 selects no range, and the old id is used again.
    c.GenerateRandomValue = 20;
    ASSERT_TRUE(c.AssembleLevel());
    EXPECT_EQ(c.GenerateRandomValue, 20);
}

// Daily mode with its set ids fixed by the store, so the set sizes are known.
TEST_F(MainControllerTest, LargeSetsGiveEightDistinctAnswersSmallSetsWhole) {
    DataService probe("DictionaryDB2.db");
    int large = -1;
    // Takes the first set of 12 or more words, or failing that the first with more than 8, since
    // only a set above eight makes the controller choose. A value still at -1 means none was found
    // and stops the test.
    for (int id = 0; id < 1027 && large < 0; ++id)
        if (probe.checRandomLength_RL(id) >= 12) large = id;
    for (int id = 0; id < 1027 && large < 0; ++id)
        if (probe.checRandomLength_RL(id) > 8) large = id;
    ASSERT_GE(large, 0);
    int small = -1;
    for (int id = 0; id < 1027 && small < 0; ++id)
        if (const int n = probe.checRandomLength_RL(id); n > 3 && n <= 8) small = id;
    ASSERT_GE(small, 0);

    Set(C::Daily, 1);
    Set(C::DL_available, 7);
    Set(C::RandomLevels, 0);
    // The stored index trails DL_available by two: 7 reads entry 5, and 4 further down reads entry
    // 2. Change one of the pair and the other must follow, or the controller gets a different set.
    PrefCatalog::SetInt(C::DailyChallenge, C::Key(C::DailyChallenge, 5), large);
    MainController& c = Controller();
    ASSERT_TRUE(c.AssembleLevel());
    EXPECT_EQ(c.mode(), MainController::Mode::Daily);
    EXPECT_EQ(c.GenerateRandomValue, large);
    const auto set = probe.SelectAnswers_RL(large);
    ASSERT_EQ(c.RandomLenght, static_cast<int>(set.size()));
    // Only answers is cut to eight. A set of 12 gives 8 answers, while validWords, Word_harakat
    // and RandomLenght still reflect 12.
    EXPECT_EQ(c.gameLevel.answers.size(), 8u);
    EXPECT_EQ(std::set<U>(c.gameLevel.answers.begin(), c.gameLevel.answers.end()).size(), 8u);
    EXPECT_EQ(c.gameLevel.validWords.size(), set.size());
    EXPECT_EQ(c.gameLevel.Word_harakat.size(), set.size());
    for (const U& a : c.gameLevel.answers)
        EXPECT_NE(std::find(c.gameLevel.validWords.begin(), c.gameLevel.validWords.end(), a),
                  c.gameLevel.validWords.end());
    // A daily id comes from the store, so the line that a random draw logs must be absent.
    EXPECT_FALSE(engine::Log::Contains("random Value: "));

    Set(C::DL_available, 4);
    PrefCatalog::SetInt(C::DailyChallenge, C::Key(C::DailyChallenge, 2), small);
    // The same controller assembles again after the preferences changed, which works because they
    // are read at each call.
    ASSERT_TRUE(c.AssembleLevel());
    EXPECT_EQ(c.GenerateRandomValue, small);
    const size_t smallSize = probe.SelectAnswers_RL(small).size();
    EXPECT_EQ(c.gameLevel.answers.size(), smallSize);
    EXPECT_EQ(c.gameLevel.validWords.size(), smallSize);
}

TEST_F(MainControllerTest, CompletionPaysTheWholeWinAtOnceThenShowsWhatWasPaid) {
    struct Case {
        int randomFlag, dailyFlag;
        const char* display;
        int prize;
    };
    // Daily wins over random when both flags are up.
    for (const Case k : {Case{0, 0, "campaign", 12}, Case{1, 0, "random", 7},
                         Case{1, 1, "daily", 20}, Case{0, 1, "daily", 20}}) {
        SCOPED_TRACE(k.display);
        Set(C::RandomLevels, k.randomFlag);
        Set(C::Daily, k.dailyFlag);
        Set(C::DL_available, 7);
        Set(C::coins, 50);
        Set(C::FirstTime, 1);
        MainController& c = Controller();
        engine::Node& campaignWin = root->AddChild("WinDialog");
        engine::Node& dailyWin = root->AddChild("WinDialogD");
        engine::Node& randomWin = root->AddChild("WinDialogR");
        engine::Node& flower = root->AddChild("flower");
        engine::Node& content = root->AddChild("content");
        engine::Label& shown = root->AddChild("Reward").AddComponent<engine::Label>();
        // Hidden at the start, so a node that is active later was opened by this win.
        for (engine::Node* n : {&campaignWin, &dailyWin, &randomWin, &flower}) n->SetActive(false);
        c.WinDialog = &campaignWin;
        c.WinDialogD = &dailyWin;
        c.WinDialogR = &randomWin;
        c.flower = &flower;
        c.content = &content;
        // One label serves the three texts, so the amount can be read in one place whichever
        // display opens.
        c.winTxt = c.winDTxt = c.winRtext = &shown;
        c.winRuby = 12;
        c.winRRuby = 7;
        c.winDRuby = 20;
        int sounds = 0;
        c.playWinSound = [&] { ++sounds; };

        // Compared as a difference, because earlier cases of this loop also raise the count.
        const int won = Int(C::levels_won);
        c.OnComplete();
        // The win adds 5 to the prize of its mode. A campaign win goes from 50 to 50 + 5 + 12 =
        // 67, and the label later reads +17.
        EXPECT_EQ(Int(C::coins), 55 + k.prize);
        EXPECT_TRUE(engine::Log::Contains("LevelCompleted"));
        // A daily win at 7 wraps the counter to 0; the other modes must leave it alone.
        EXPECT_EQ(Int(C::DL_available), k.dailyFlag ? 0 : 7);
        EXPECT_EQ(Int(C::levels_won), won + 1);
        c.OnComplete();  // reported twice: paid and counted once, shown once
        EXPECT_EQ(Int(C::coins), 55 + k.prize);
        EXPECT_EQ(Int(C::levels_won), won + 1);
        // Brackets the delay of the display: nothing at 0.9 s, shown by 1.1 s. The coins are
        // already paid before either point.
        Seconds(0.9f);
        EXPECT_EQ(c.winDisplay(), "");
        Seconds(0.2f);
        EXPECT_EQ(c.winDisplay(), k.display);
        EXPECT_EQ(Int(C::coins), 55 + k.prize);
        EXPECT_EQ(shown.text(), " +" + std::to_string(5 + k.prize));
        EXPECT_EQ(sounds, 1);
        // Wrapping one side in std::string compares the characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(campaignWin.activeSelf(), k.display == std::string("campaign"));
        EXPECT_EQ(dailyWin.activeSelf(), k.display == std::string("daily"));
        EXPECT_EQ(randomWin.activeSelf(), k.display == std::string("random"));
        Seconds(2);
        EXPECT_EQ(Int(C::coins), 55 + k.prize);
        if (k.display == std::string("campaign")) {
            EXPECT_FALSE(flower.activeSelf());
            EXPECT_TRUE(content.activeSelf());
        }
    }
}

// The reward, the move to the next level and the cleared record reach the disk together, as the
// last word is found: nothing for the display to pay or save later.
TEST_F(MainControllerTest, AWinReachesTheDiskInOneFlushBeforeItsDisplay) {
    // Level 8 is the last of its pack, since highestLevel below returns 8. The win therefore moves
    // on both the level, to 9, and the sub-world, to 1, and earns the pack's reward too.
    Campaign(0, 0, 8);
    Prefs::unlockedLevel(8);
    Set(C::FirstTime, 1);
    MainController& c = Controller();
    engine::Node& display = root->AddChild("WinDialog");
    display.SetActive(false);
    display.AddComponent<WinDialog>().highestLevel = [](int, int) { return 8; };
    c.WinDialog = &display;
    // SaveCount belongs to the in-memory store, so this cast is valid only while the tests run on
    // a MemoryPreferenceStore.
    auto& store = static_cast<engine::MemoryPreferenceStore&>(engine::PreferenceStore::Instance());
    // Writes out the settings made above, so that the count taken next starts with nothing
    // pending.
    CPlayerPrefs::Save();
    const int saves = store.SaveCount();
    const int coins = Int(C::coins);

    c.OnComplete();
    EXPECT_EQ(store.SaveCount(), saves + 1);
    CPlayerPrefs::Save();  // nothing of the win was left unsaved
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(Int(C::coins), coins + 25);  // 5, the level's 10 and the pack's 10
    EXPECT_EQ(Prefs::currentLevel(), 9);
    EXPECT_EQ(Prefs::currentSubWorld(), 1);
    EXPECT_TRUE(c.winEndedPack());

    Seconds(2.5);  // the display and its second stage pay and move nothing more
    EXPECT_EQ(c.winDisplay(), "campaign");
    EXPECT_EQ(Int(C::coins), coins + 25);
    EXPECT_EQ(Prefs::currentLevel(), 9);
}

TEST_F(MainControllerTest, CampaignFlowerComesBeforeContentAndRatingEveryFifthLevel) {
    struct Case {
        int played, rated, playedAfter;
        bool prompt;
    };
    // Going from 4 to 5 or from 9 to 10 reaches a multiple of five and prompts; 3 to 4 does not.
    // Once rated, the player is neither counted nor asked, so 4 stays 4.
    for (const Case k :
         {Case{4, 0, 5, true}, Case{3, 0, 4, false}, Case{9, 0, 10, true}, Case{4, 1, 4, false}}) {
        SCOPED_TRACE(k.played);
        Set(C::levelsPlayed, k.played);
        Set(C::Rated, k.rated);
        dialogs.clear();
        MainController& c = Controller();
        engine::Node& flower = root->AddChild("flower");
        engine::Node& content = root->AddChild("content");
        flower.SetActive(false);
        c.flower = &flower;
        c.content = &content;
        c.OnComplete();
        // At 1.05 s the flower is up and the content hidden; at 2.05 s they have changed places.
        // The rating prompt must not come while the flower shows.
        Seconds(1.05f);
        EXPECT_TRUE(flower.activeSelf());
        EXPECT_FALSE(content.activeSelf());
        EXPECT_TRUE(dialogs.empty());
        Seconds(1.0f);
        EXPECT_FALSE(flower.activeSelf());
        EXPECT_TRUE(content.activeSelf());
        EXPECT_EQ(Int(C::levelsPlayed), k.playedAfter);
        EXPECT_EQ(dialogs == std::vector<DialogType>{DialogType::RateUsScreen}, k.prompt);
    }
}

TEST_F(MainControllerTest, DailyCounterAdvancesThroughTheFiveChallenges) {
    Set(C::Daily, 1);
    // The counter wraps after 7 and leaves 0 again for 1. Each step asks for a controller anew,
    // because one controller counts its completion only once.
    for (auto [before, after] : {std::pair{3, 4}, {6, 7}, {7, 0}, {0, 1}}) {
        Set(C::DL_available, before);
        Controller().OnComplete();
        EXPECT_EQ(Int(C::DL_available), after) << before;
    }
}

TEST_F(MainControllerTest, LoadHomeResetsTheMenuFlags) {
    for (const PrefKey* k : {&C::DailyMenu, &C::ShowRandom, &C::ShowMode}) Set(*k, 1);
    MainController& c = Controller();
    c.LoadHome();
    EXPECT_EQ(dialogs, std::vector<DialogType>{DialogType::LoadingScreen});
    // The flags were set to 1 above, so a single one left standing would make the sum non-zero.
    EXPECT_EQ(Int(C::DailyMenu) + Int(C::ShowRandom) + Int(C::ShowMode), 0);
    Seconds(0.6f);  // no scene manager here: leaving is a no-op, not a crash
}

TEST_F(MainControllerTest, PickedLetterBroadcastReachesListeners) {
    MainController& c = Controller();
    c.Throw_HintClick_event();  // nobody listening yet
    int heard = 0;
    engine::Subscription s = MainController::hintclick_event.Add([&] { ++heard; });
    c.Throw_HintClick_event();
    EXPECT_EQ(heard, 1);
}

}  // namespace

namespace {

TEST_F(MainControllerTest, BackKeyOpensTheBackDialogOncePerPress) {
    MainController& c = Controller();
    // The next test gets Pause without setting this field, so QuitGame here shows that the dialog
    // is taken from dialogType.
    c.dialogType = DialogType::QuitGame;
    engine::Input& input = engine::Input::Main();
    input.Reset();
    engine::Frame::Step();
    // The press is injected before BeginFrame so that the following Step can see it. The second
    // frame has no new press and must not open the dialog again.
    input.InjectBack();
    input.BeginFrame();
    engine::Frame::Step();
    input.BeginFrame();
    engine::Frame::Step();
    EXPECT_EQ(dialogs, std::vector<DialogType>{DialogType::QuitGame});
    input.Reset();
}

TEST_F(MainControllerTest, BackKeyOverAnOpenPanelClosesThePanelOnly) {
    // Whichever of the two runs first in the frame, the press goes to the panel.
    for (const bool panelFirst : {true, false}) {
        SCOPED_TRACE(panelFirst ? "panel updates first" : "controller updates first");
        dialogs.clear();
        std::unique_ptr<engine::Node> panel = std::make_unique<engine::Node>("Panel");
        // Kept inactive while its component is added, so that the moment of SetActive, before or
        // after the controller is made, sets which of the two updates first.
        panel->SetActive(false);
        panel->AddComponent<EscapReceiveMsg>();
        if (panelFirst) {
            panel->SetActive(true);
            engine::Frame::Step();
        }
        Controller();
        engine::Input& input = engine::Input::Main();
        input.Reset();
        engine::Frame::Step();
        if (!panelFirst) {
            panel->SetActive(true);
            engine::Frame::Step();
        }
        const auto press = [&input] {
            input.InjectBack();
            input.BeginFrame();
            engine::Frame::Step();
            input.BeginFrame();
            engine::Frame::Step();
        };
        // The first press is used up by the open panel. The second finds it closed and so reaches
        // the controller, which opens its Pause dialog.
        press();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(dialogs.empty());
        press();
        EXPECT_EQ(dialogs, std::vector<DialogType>{DialogType::Pause});
        input.Reset();
        root.reset();
    }
}

}  // namespace

namespace {

// A database that fails under the running game: the swipe's look-up counts as no word.
TEST_F(MainControllerTest, FailedCorpusLookUpIsNoWordNotACrash) {
    MainController& c = Controller();
    // Shows that the word is known while the table exists, so the empty result below can only come
    // from losing it.
    ASSERT_TRUE(c.CheckWordinCorpus("فرح"));
    c.ds.reset();  // the game holds it open; let the damage land first
    ASSERT_EQ(datatest::Exec(folders.working().string(), HARF_DB_PASSPHRASE, "DROP TABLE Corpus;"),
              0);
    // Opening a database without the table still succeeds; the failure appears at the look-up,
    // which must turn it into an empty result and a log line.
    c.ds = std::make_unique<DataService>("DictionaryDB2.db");
    EXPECT_EQ(c.CheckWordinCorpus("فرح"), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains("Corpus look-up failed"));
}

}  // namespace
