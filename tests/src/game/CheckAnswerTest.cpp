/*
 * Checks what the letter grid does with a swiped word, and what it saves, restores and clears as
 * rows are solved. One recorder plays the preview, the corpus and the bonus collector at once, so
 * a single log shows the order of calls between them. A test stores its preferences first, since
 * the grid reads its mode and saved record while loading, then loads a level, attaches the
 * recorder and swipes words. Tests that load several grids destroy each one and flush before
 * loading the next.
 */
#include "GridFixture.h"
#include "engine/anim/Animator.h"
#include "game/BonusCollector.h"
#include "game/Compliment.h"
#include "game/WordCorpus.h"
#include "input/WordPreview.h"
#include "ui/AudioPlayer.h"
#include "ui/Sound.h"

namespace {

// Every call the grid makes to the rest of the screen, in order: the preview, the corpus, the
// bonus-word collector, the match sound and the controller.
struct Calls : WordPreview, WordCorpus, BonusCollector {
    std::vector<std::string> log;
    // The reply to every lookup, whatever word is asked for; empty means not found.
    std::optional<std::u32string> corpusWord;
    std::vector<std::u32string> collected;
    int shownLength = -1;  // what the preview shows; -1: as many as swiped
    // Set only by Check. A test that calls the grid directly leaves it empty, and the preview then
    // reports a length of 0.
    std::u32string lastSwiped;
    RecordingAudioPlayer* player = nullptr;

    void SetAnswerColor() override { log.push_back("answer"); }
    void SetExistColor() override { log.push_back("exist"); }
    void SetWrongColor() override { log.push_back("wrong"); }
    void FadeOut() override { log.push_back("fade"); }
    void LettersTakeOff() override { log.push_back("takeoff"); }
    int textLength() const override {
        return shownLength >= 0 ? shownLength : static_cast<int>(lastSwiped.size());
    }
    engine::Vec3 anchorPosition() const override { return {1, 2, 3}; }
    engine::Vec3 textScale() const override { return {2, 2, 2}; }
    std::optional<std::u32string> Find(const std::u32string&) override {
        log.push_back("corpus");
        return corpusWord;
    }
    void ProcessWorld(const std::u32string& w) override {
        log.push_back("bonus");
        collected.push_back(w);
    }

    // Puts this object in all three roles. The grid is given plain pointers to it, so no word may
    // be swiped once this object is gone. The player is made on the first call and kept for later
    // ones.
    void Attach(WordRegion& g, engine::Node& root, std::optional<std::u32string> corpus) {
        corpusWord = std::move(corpus);
        g.preview = this;
        g.SetCorpus(this);
        g.bonus = this;
        g.links.OnComplete = [this] { log.push_back("complete"); };
        if (!player) {
            auto& n = root.AddChild("Sound");
            player = &n.AddComponent<RecordingAudioPlayer>();
            auto& sound = n.AddComponent<Sound>();
            sound.audioSource = player;
            // Clip names chosen to be readable in the log.
            sound.otherClips = {"match", "win"};
        }
    }
    // The word is stored before the check because the grid may ask for the preview's length during
    // it. Clips are added afterwards, so they stand at the end of the log whenever they were
    // played; those from earlier checks are skipped.
    void Check(WordRegion& g, const std::u32string& word) {
        lastSwiped = word;
        const std::size_t before = player->played().size();
        g.CheckAnswer(word);
        for (std::size_t i = before; i < player->played().size(); ++i)
            log.push_back(player->played()[i].clip);
    }
};

using CheckAnswerTest = GridFixture;

TEST_F(CheckAnswerTest, OutcomeOfEverySwipedWord) {
    struct Case {
        const char* name;
        int word;  // -1: not an answer; else the row whose answer is swiped
        std::u32string notAnswer;
        bool alreadyShown;
        std::optional<std::u32string> corpus;
        std::vector<std::string> calls;
        // Change expected in LevelAchievements: a new answer adds as many as it has letters, and
        // the other outcomes add nothing.
        int counterDelta;
    };
    const std::u32string bonus4 = U("كتاب");
    // The corpus is asked from three letters on. Two letters count as wrong without a lookup, even
    // where the corpus would accept them, and one letter or none only fades the preview.
    const std::vector<Case> cases = {
        {"new answer", 1, {}, false, {}, {"answer", "takeoff", "match"}, 4},
        {"answer shown already", 1, {}, true, {}, {"exist"}, 0},
        {"corpus word of an answer's length",
         -1,
         bonus4,
         false,
         bonus4,
         {"corpus", "bonus", "fade"},
         0},
        // A real word is never called wrong, whatever the lengths of the answers.
        {"corpus word of no answer's length",
         -1,
         U("كتابة"),
         false,
         U("كتابة"),
         {"corpus", "bonus", "fade"},
         0},
        {"three letters, not a word", -1, U("كتت"), false, {}, {"corpus", "wrong", "fade"}, 0},
        {"two letters are no bonus word", -1, U("من"), false, U("من"), {"wrong", "fade"}, 0},
        {"one letter", -1, U("ك"), false, {}, {"fade"}, 0},
        {"empty release", -1, U(""), false, {}, {"fade"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter restarts at 10 and the saved record goes, or the row solved in one case
        // would come back as shown in the next.
        store->SetInt("LevelAchievements", 10);
        CPlayerPrefs::DeleteKey("level_progress0");
        if (c.alreadyShown) {
            // One string for each row and one digit for each cell, so "1111" is the second row
            // fully shown. It must be stored before the grid loads.
            ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray(
                "level_progress0", std::vector<std::string>{"000", "1111", "0000"}));
        }
        WordRegion& g = Load(LevelOf({3, 4, 4}));
        Calls calls;
        calls.Attach(g, *root, c.corpus);
        const std::u32string word = c.word >= 0 ? g.lines[c.word]->answer : c.notAnswer;
        calls.Check(g, word);
        EXPECT_EQ(calls.log, c.calls);
        EXPECT_EQ(store->GetInt("LevelAchievements"), 10 + c.counterDelta);
        EXPECT_EQ(g.lines[0]->isShown, false);
        // These results are set by a new answer, so the cases that find none do not check them.
        if (c.word >= 0 && !c.alreadyShown) {
            EXPECT_EQ(g.final_result_without_harakat, word);
            EXPECT_EQ(g.final_result, g.ShapedHarakat(word));
            EXPECT_NE(g.final_result, word) << "the vowelled, shaped form";
        }
        // The old grid must be gone before the recorder it points to leaves scope at the end of
        // the pass.
        g.node().Destroy();
        engine::Frame::Flush();
    }
}

// The wheel shows the letters as written; a swipe that differs only by a hamza seat, alef
// maqsura or marks finds the answer, and the row keeps the spelling of the answer.
TEST_F(CheckAnswerTest, SwipesAreComparedFolded) {
    struct Case {
        std::u32string answer, swiped;
        bool found;
    };
    // Folding works both ways, whether the hamza is in the answer or in the swipe. The last two of
    // the refused kind show its limits: a final heh does not pass for teh marbuta, nor a hamza on
    // waw for one on alef.
    const Case cases[] = {
        {U("سأل"), U("سال"), true},     {U("إلى"), U("الي"), true}, {U("آمن"), U("امن"), true},
        {U("مسألة"), U("مسالة"), true}, {U("سال"), U("سأل"), true}, {U("مسألة"), U("مسأله"), false},
        {U("سأل"), U("سؤل"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Utf8::Encode(c.swiped));
        GameLevel level;
        level.word = c.answer;
        level.answers = level.validWords = {c.answer};
        // The vowelled form is the answer with a single mark added at its end.
        level.Word_harakat = {c.answer + U("َ")};
        WordRegion& g = Load(level);
        Calls calls;
        calls.Attach(g, *root, {});
        g.CheckAnswer(c.swiped);
        EXPECT_EQ(g.lines[0]->isShown, c.found);
        if (c.found) {
            EXPECT_EQ(g.final_result_without_harakat, c.answer);
        }
        g.node().Destroy();
        engine::Frame::Flush();
    }
}

// A bonus word goes to the collector as the corpus spells it, not as it was swiped.
TEST_F(CheckAnswerTest, BonusWordIsCollectedInTheCorpusSpelling) {
    WordRegion& g = Load(LevelOf({3, 4, 4}));
    Calls calls;
    calls.Attach(g, *root, U("أكل"));
    // Swiped without the hamza that the corpus spelling carries.
    g.CheckAnswer(U("اكل"));
    EXPECT_EQ(calls.collected, std::vector<std::u32string>{U("أكل")});
}

TEST_F(CheckAnswerTest, LastAnswerSavesThenClearsAndReportsOnce) {
    WordRegion& g = Load(LevelOf({3, 3, 4}));
    Calls calls;
    calls.Attach(g, *root, {});
    // The first of three rows is saved as soon as it is solved, while the other two are still all
    // zeros.
    g.CheckAnswer(g.lines[0]->answer);
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("level_progress0"),
              (std::vector<std::string>{"111", "000", "0000"}));
    g.CheckAnswer(g.lines[1]->answer);
    g.CheckAnswer(g.lines[2]->answer);
    EXPECT_FALSE(CPlayerPrefs::HasKey("level_progress0")) << "a won level leaves no record";
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "complete"), 1);
    // Swiping an answer again on a won grid must not report the win a second time.
    g.CheckAnswer(g.lines[2]->answer);
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "complete"), 1);
}

// A praise display whose animation can be held away from "Idle".
Compliment& AddCompliment(engine::Node& root, WordRegion& g) {
    auto& n = root.AddChild("Compliment");
    auto& anim = n.AddComponent<engine::Animator>();
    // "Idle" has no length, while "Show" lasts one second and then returns to "Idle" by itself.
    anim.AddState("Idle", 0);
    anim.AddState("Show", 1.0f, "Idle");
    anim.AddTransition("Idle", "show", "Show");
    auto& c = n.AddComponent<Compliment>();
    c.anim = &anim;
    c.sprites = {"a", "b", "c", "d", "e", "f", "g"};
    g.compliment = &c;
    return c;
}

TEST_F(CheckAnswerTest, ComplimentForTheLastRowAndForLargeWins) {
    WordRegion& g = Load(LevelOf({3, 3, 3, 4, 4, 5}));
    Compliment& c = AddCompliment(*root, g);
    // An ordinary row, neither the last of the grid nor the one that wins: no praise.
    g.CheckAnswer(g.lines[0]->answer);
    engine::Frame::Step();
    EXPECT_TRUE(c.anim->IsInState("Idle"));
    g.CheckAnswer(g.lines[5]->answer);  // the grid's last row, others still hidden
    engine::Frame::Step();
    EXPECT_TRUE(c.anim->IsInState("Show"));
    const int shown = c.shownIndex();

    // While it plays, a second request is ignored.
    c.Show(Compliment::Type::Awesome);
    EXPECT_EQ(c.shownIndex(), shown);
    // 1.2 s is 72 frames, enough to outlast the one-second animation, so the display is free
    // again.
    Seconds(1.2f);
    ASSERT_TRUE(c.IsAvailable2Show());
    // Rows 0 and 5 are solved already. The one that wins here is row 4, not the last of the grid,
    // so this praise can come only from the win.
    for (int i = 1; i < 5; ++i) g.CheckAnswer(g.lines[i]->answer);  // completes 6 rows
    engine::Frame::Step();
    EXPECT_TRUE(c.anim->IsInState("Show"));
}

// Which record the grid writes, reads and clears in each mode.
TEST_F(CheckAnswerTest, SavedProgressByMode) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> plain;
        int unlockedLevel, currentLevel;
        const char* key;  // where the record goes; null: nowhere
        // Whether a second grid shows the first row again. It is kept apart from the key because
        // the last case writes a record but does not restore it.
        bool restores;
    };
    // A record is kept at the frontier, where the level played equals the one reached: 7 and 7
    // saves, 9 and 7 is a replay and does not. Group 1 compares with MediumLevels instead. Group 2
    // has no frontier stored, and the unlocked level 7 does not stand in for it.
    const std::vector<Case> cases = {
        {"campaign frontier", {{"activeWorld", 0}}, 7, 7, "level_progress0", true},
        {"campaign replay", {{"activeWorld", 0}}, 9, 7, nullptr, false},
        {"group 1 frontier",
         {{"activeWorld", 1}, {"MediumLevels", 7}},
         0,
         7,
         "level_progress1",
         true},
        {"group 2, frontier never advanced", {{"activeWorld", 2}}, 7, 7, nullptr, false},
        {"unknown group", {{"activeWorld", 5}}, 7, 7, nullptr, false},
        {"daily", {{"Daily", 1}}, 0, 7, "level_progress_daily", true},
        {"random", {{"RandomLevels", 1}}, 7, 7, nullptr, false},
        {"random wins over a stale daily key",
         {{"RandomLevels", 1}, {"Daily", 1}},
         0,
         0,
         "level_progress_daily",
         false},
    };
    const std::vector<std::string> keys = {"level_progress0", "level_progress1", "level_progress2",
                                           "level_progress_daily"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode follows from the keys present, so one left by an earlier case would change it.
        store->DeleteAll();
        for (auto [k, v] : c.plain) store->SetInt(k, v);
        Prefs::unlockedLevel(c.unlockedLevel);
        Prefs::currentLevel(c.currentLevel);
        GameLevel level = LevelOf({3, 4});

        WordRegion& g = Load(level);
        g.CheckAnswer(g.lines[0]->answer);
        // Exactly the expected record may exist. The null test comes first because a string must
        // not be compared with a null pointer.
        for (const auto& k : keys) EXPECT_EQ(CPlayerPrefs::HasKey(k), c.key && k == c.key) << k;
        g.node().Destroy();
        engine::Frame::Flush();

        WordRegion& again = Load(level);
        EXPECT_EQ(again.lines[0]->isShown, c.restores);
        // Where row 0 was restored, this swipe finds it shown already, and row 1 completes the
        // grid in either case.
        again.CheckAnswer(again.lines[0]->answer);
        again.CheckAnswer(again.lines[1]->answer);
        for (const auto& k : keys) EXPECT_FALSE(CPlayerPrefs::HasKey(k)) << k << " after the win";
        again.node().Destroy();
        engine::Frame::Flush();
    }
}

TEST_F(CheckAnswerTest, ContinuingTakesTheLastSavedGroupWithoutTheFrontierTest) {
    // Level 4 is the frontier of group 1 here, so solving the second row saves a record.
    store->SetInt("activeWorld", 1);
    store->SetInt("LastTimeActiveWorld", 1);
    store->SetInt("MediumLevels", 4);
    Prefs::currentLevel(4);
    GameLevel level = LevelOf({3, 4});
    WordRegion& g = Load(level);
    g.CheckAnswer(g.lines[1]->answer);
    g.node().Destroy();
    engine::Frame::Flush();

    // Group 0 is now active and the frontier is 0, so neither the group nor level 4 leads to the
    // record any more. CameFromPrevious makes the load go back to LastTimeActiveWorld, and the
    // flag is used up by it.
    store->SetInt("activeWorld", 0);
    store->SetInt("MediumLevels", 0);
    store->SetInt("CameFromPrevious", 1);
    WordRegion& again = Load(level);
    EXPECT_EQ(store->GetInt("activeWorld"), 1);
    EXPECT_EQ(store->GetInt("CameFromPrevious"), 0);
    EXPECT_FALSE(again.lines[0]->isShown);
    EXPECT_TRUE(again.lines[1]->isShown);
    EXPECT_TRUE(again.lines[1]->buttonShown());
}

TEST_F(CheckAnswerTest, RecordShorterThanTheGridRestoresWhatItCovers) {
    // Two rows saved for a grid of three, the second with one letter shown but not solved. The
    // third row starts as five zeros, and the record read back covers the whole grid.
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("level_progress0",
                                                   std::vector<std::string>{"111", "0100"}));
    WordRegion& g = Load(LevelOf({3, 4, 5}));
    EXPECT_EQ(g.ProgressRecord(), (std::vector<std::string>{"111", "0100", "00000"}));
}

}  // namespace
