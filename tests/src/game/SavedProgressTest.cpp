/*
 * Checks when saved level progress may be taken up again. The first two tests pass plain vectors
 * to SavedProgress: a record against the cell counts of a level, and kept daily words against a
 * word set. The grid tests go through the preference store instead, loading a level over a record
 * and reading back what the grid shows and what the store still holds. A daily record depends on
 * two keys, the rows and the words they were made on, and both have to match the level.
 */
#include "game/SavedProgress.h"

#include "GridFixture.h"
#include "common/PrefCatalog.h"

namespace {

using Rows = std::vector<std::string>;

TEST(SavedProgress, ARecordIsRestoredOnlyWhenItFitsTheLevel) {
    struct Case {
        const char* what;
        // One string per grid row and one character per cell, where 1 marks a cell already showing
        // its letter.
        Rows record;
        std::vector<int> cells;
        bool fits;
    };
    // With cells {3, 4}, "111" and "1110" leave one of seven cells open, so the record fits;
    // "1111" in the second row would leave nothing to play, so it is refused.
    const Case cases[] = {
        {"nothing saved", {}, {3, 4}, true},
        {"rows found and hinted", {"111", "0100"}, {3, 4}, true},
        {"fewer rows than the grid", {"111"}, {3, 4, 5}, true},
        {"every row covered, one unfinished", {"111", "1110"}, {3, 4}, true},
        {"every row found", {"111", "1111"}, {3, 4}, false},
        {"the only row found", {"1111"}, {4}, false},
        {"more rows than the grid", {"000", "0000", "0"}, {3, 4}, false},
        {"a row shorter than its cells", {"11", "0000"}, {3, 4}, false},
        {"a row longer than its cells", {"1110", "0000"}, {3, 4}, false},
        {"another character", {"1x1", "0000"}, {3, 4}, false},
        {"an empty row", {"", "0000"}, {3, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SavedProgress::Fit fit = SavedProgress::Check(c.record, c.cells);
        EXPECT_EQ(fit.problem.empty(), c.fits) << fit.problem;
        // A refused record yields no rows at all, not the part that was still readable.
        EXPECT_EQ(fit.rows, c.fits ? c.record : Rows{});
    }
}

TEST(SavedProgress, AKeptDrawIsTakenOnlyWhenItIsDistinctWordsOfTheSet) {
    const Rows set = {"جبر", "برج", "ورد", "هجر", "جرب"};
    struct Case {
        Rows kept;
        bool taken;
    };
    const Case cases[] = {
        {{"جبر", "ورد", "جرب"}, true},
        {{"ورد", "جبر", "جرب"}, true},   // the order kept is the order played
        {{"جبر", "ورد"}, false},         // fewer than a level draws
        {{"جبر", "ورد", "وجه"}, false},  // a word of another set
        {{"جبر", "جبر", "جرب"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        // The 3 is the number of words a level draws, so a kept list of two is refused even though
        // both are in the set.
        const auto kept = SavedProgress::KeptDraw(c.kept, set, 3);
        EXPECT_EQ(kept.has_value(), c.taken) << testing::PrintToString(c.kept);
        if (kept) {
            EXPECT_EQ(*kept, c.kept);
        }
    }
}

using SavedProgressGridTest = GridFixture;

// A solved or mismatched record is dropped from the store too: every later start would
// otherwise meet it again.
TEST_F(SavedProgressGridTest, ARecordThatDoesNotFitStartsTheLevelHiddenAndIsDropped) {
    struct Case {
        const char* what;
        bool daily;
        Rows record;
        Rows keptWords;  // daily only
    };
    const GameLevel level = LevelOf({3, 4});
    const Rows words = {engine::Utf8::Encode(level.answers[0]),
                        engine::Utf8::Encode(level.answers[1])};
    const Case cases[] = {
        {"campaign, every row found", false, {"111", "1111"}, {}},
        {"campaign, a row of another length", false, {"11111", "0000"}, {}},
        {"daily, every row found", true, {"111", "1111"}, words},
        {"daily, made on other words", true, {"111", "0000"}, {words[1], words[0]}},
        {"daily, no words kept", true, {"111", "0000"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is searched below, so a message from the previous case must not remain.
        engine::Log::Clear();
        store->SetInt("Daily", c.daily ? 1 : 0);
        const std::string key = c.daily ? "level_progress_daily" : "level_progress0";
        ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray(key, c.record));
        if (!c.keptWords.empty())
            CryptoPlayerPrefsX::SetStringArray("level_progress_daily_words", c.keptWords);
        WordRegion& g = Load(level);
        // The blank record for 3 and 4 letters shows that no cell of the refused record was
        // opened.
        EXPECT_EQ(g.ProgressRecord(), (Rows{"000", "0000"}));
        EXPECT_FALSE(g.IsGameComplete());
        EXPECT_FALSE(CPlayerPrefs::HasKey(key));
        EXPECT_TRUE(engine::Log::Contains("Saved progress of the")) << c.what;
        // The level can still be won from there.
        g.CheckAnswer(g.lines[0]->answer);
        g.CheckAnswer(g.lines[1]->answer);
        EXPECT_TRUE(g.IsGameComplete());
        g.node().Destroy();
        engine::Frame::Flush();
        // Words left here would reach the case that expects none to be kept.
        CPlayerPrefs::DeleteKey("level_progress_daily_words");
    }
}

TEST_F(SavedProgressGridTest, TheDailyRecordKeepsTheWordsItWasMadeOn) {
    store->SetInt("Daily", 1);
    const GameLevel level = LevelOf({3, 4});
    WordRegion& g = Load(level);
    g.CheckAnswer(g.lines[1]->answer);
    const Rows words = {engine::Utf8::Encode(level.answers[0]),
                        engine::Utf8::Encode(level.answers[1])};
    // Answering only the second word fills its row and leaves the first at zeros.
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("level_progress_daily"), (Rows{"000", "1111"}));
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("level_progress_daily_words"), words);
    // The first grid has to be gone before the next load, so that the rows seen there come from
    // the store.
    g.node().Destroy();
    engine::Frame::Flush();

    WordRegion& again = Load(level);
    EXPECT_EQ(again.ProgressRecord(), (Rows{"000", "1111"}));
    again.CheckAnswer(again.lines[0]->answer);
    EXPECT_FALSE(CPlayerPrefs::HasKey("level_progress_daily"));
    EXPECT_FALSE(CPlayerPrefs::HasKey("level_progress_daily_words")) << "the win leaves nothing";
}

}  // namespace
