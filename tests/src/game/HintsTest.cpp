/*
 * Checks the two ways to buy a letter: HintClick() takes the next hidden cell in row order, and
 * PickedLetterHint() takes a chosen cell, called directly or reached by raising hintclick_event
 * and tapping. Both draw on one ruby balance and add to one hint count for the level, which the
 * tests read back from the preference store. Start() must come first in a test, since it sets the
 * level's address and the balance before loading the grid.
 */
#include "GridFixture.h"
#include "economy/CurrencyController.h"

namespace {

// A grid whose picked-cell hint is wired as the game screen wires it, with a ruby balance and
// the level's address set.
class HintsTest : public GridFixture {
  protected:
    // The wheel keeps LevelOf's default of five letters whatever the row lengths, so a hint costs
    // 15 in these tests.
    WordRegion& Start(const std::vector<int>& lengths, int rubies) {
        Prefs::currentWorld(0);
        Prefs::currentSubWorld(1);
        Prefs::currentLevel(2);
        CurrencyController::SetBalance(rubies);
        WordRegion& g = Load(LevelOf(lengths));
        g.links.OnComplete = [this] { ++completions; };
        return g;
    }
    // Reads the same address that Start() sets: world 0, subworld 1, level 2.
    static int Hints() { return Prefs::GetNumHint(0, 1, 2); }
    static int Counter() {
        return engine::PreferenceStore::Instance().GetInt("LevelAchievements", 0);
    }
    // One character for each cell, '?' where its question mark is active and '.' otherwise, with a
    // bar after each row. A cell without a mark node also reads as '.'.
    static std::string Marks(const WordRegion& g) {
        std::string s;
        for (const LineWord* row : g.lines) {
            for (const Cell* c : row->cells) s += c->Qmark && c->Qmark->activeSelf() ? '?' : '.';
            s += '|';
        }
        return s;
    }
    int completions = 0;
};

// The 30 rubies pay for exactly two hints, 30 to 15 to 0, so the third click is refused.
TEST_F(HintsTest, RowHintsRevealTheFirstUnfinishedRowFromItsFirstLetterAndChargeEachTime) {
    WordRegion& g = Start({3, 4}, 30);  // 5 wheel letters: 15 rubies a hint
    ASSERT_EQ(g.hintCost, 15);

    g.HintClick();
    EXPECT_EQ(g.lines[0]->CellsString(), "100");
    EXPECT_EQ(WordRegion::Answer, g.lines[0]->answer);
    EXPECT_EQ(g.final_result_without_harakat, g.lines[0]->answer);
    EXPECT_EQ(CurrencyController::GetBalance(), 15);
    EXPECT_EQ(Hints(), 1);

    // Exactly the price is enough, and leaves nothing.
    g.HintClick();
    EXPECT_EQ(g.lines[0]->CellsString(), "110");
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(Hints(), 2);
    EXPECT_EQ(Counter(), 0) << "the row hint leaves the letter counter alone";

    // Short by one: the shop is asked for, nothing else happens.
    engine::Log::Clear();
    g.HintClick();
    EXPECT_EQ(g.lines[0]->CellsString(), "110");
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(Hints(), 2);
    // The log was cleared just before this click, so the message can't be left over from an
    // earlier one.
    EXPECT_TRUE(engine::Log::Contains("Not enough rubies for a hint"));
}

TEST_F(HintsTest, RowHintSkipsALastCellAlreadyPickedAndFinishesTheRow) {
    WordRegion& g = Start({3, 4}, 100);
    LineWord& row = *g.lines[0];
    // Picking the last cell first leaves a gap that the row hints must fill from the front: 001,
    // 101, 111.
    g.PickedLetterHint(row, *row.cells[2]);
    EXPECT_EQ(row.CellsString(), "001");
    EXPECT_FALSE(row.isShown);

    g.HintClick();
    EXPECT_EQ(row.CellsString(), "101");
    g.HintClick();
    EXPECT_EQ(row.CellsString(), "111");
    // Two row hints finish the three-letter row, because the picked cell counts towards it.
    EXPECT_TRUE(row.isShown);
    EXPECT_EQ(row.track_cells_count, 3);
    Seconds(0.6f);
    EXPECT_TRUE(row.buttonShown()) << "the finishing sequence brings the row's button";
    EXPECT_EQ(completions, 0);

    // The next row hint goes to the next row.
    g.HintClick();
    EXPECT_EQ(g.lines[1]->CellsString(), "1000");
    // One picked letter and three row hints: both kinds add to the same count.
    EXPECT_EQ(Hints(), 4);
}

TEST_F(HintsTest, HintsOnAFullGridChargeNothingAndTheLastHiddenLetterWins) {
    WordRegion& g = Start({3}, 100);
    LineWord& row = *g.lines[0];
    g.HintClick();
    g.PickedLetterHint(row, *row.cells[1]);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Counter(), -1) << "a picked letter costs one on the letter counter";
    g.PickedLetterHint(row, *row.cells[2]);
    // The win is reported once, by the hint that shows the last hidden cell.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(g.IsGameComplete());
    EXPECT_EQ(Counter(), -2);
    EXPECT_EQ(CurrencyController::GetBalance(), 100 - 3 * 15);

    // With no hidden cell left, a click changes neither the balance (100 - 45 = 55) nor the hint
    // count, and doesn't report the win again.
    g.HintClick();
    EXPECT_EQ(CurrencyController::GetBalance(), 100 - 3 * 15);
    EXPECT_EQ(Hints(), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(HintsTest, PickedLetterModeMarksHiddenCellsAndEndsAfterATapOnOne) {
    WordRegion& g = Start({3, 4}, 100);
    // Reveals the first cell beforehand, to show that the mode marks hidden cells and passes over
    // revealed ones.
    g.HintClick();
    RevealCounters::hintclick_event.Raise();
    EXPECT_EQ(Marks(g), ".??|????|");
    EXPECT_EQ(CurrencyController::GetBalance(), 85) << "starting the mode is free";

    // A revealed cell: nothing, the mode stays.
    g.lines[0]->cells[0]->TestFunction();
    EXPECT_EQ(Marks(g), ".??|????|");
    EXPECT_EQ(CurrencyController::GetBalance(), 85);

    g.lines[1]->cells[2]->TestFunction();
    EXPECT_EQ(g.lines[1]->CellsString(), "0010");
    // One successful tap takes the marks off both rows, not just the tapped one.
    EXPECT_EQ(Marks(g), "...|....|");
    for (const LineWord* row : g.lines)
        for (const Cell* c : row->cells) EXPECT_FALSE(c->hintClicked);
    // One row hint and one picked letter: 100 - 15 - 15 = 70.
    EXPECT_EQ(CurrencyController::GetBalance(), 70);
    EXPECT_EQ(Hints(), 2);

    // Out of the mode a tap does nothing.
    g.lines[1]->cells[0]->TestFunction();
    EXPECT_EQ(g.lines[1]->CellsString(), "0010");
}

TEST_F(HintsTest, PickedLetterWithoutTheRubiesChargesNothingAndClearsEveryMark) {
    // One ruby short of the price of 15.
    WordRegion& g = Start({3, 4}, 14);
    RevealCounters::hintclick_event.Raise();
    g.lines[0]->cells[1]->TestFunction();
    EXPECT_EQ(g.lines[0]->CellsString(), "000");
    // A refused tap ends the mode too, so no mark stays behind.
    EXPECT_EQ(Marks(g), "...|....|");
    EXPECT_EQ(CurrencyController::GetBalance(), 14);
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(Counter(), 0);
    EXPECT_TRUE(engine::Log::Contains("Not enough rubies for a hint"));
}

TEST_F(HintsTest, ALongWordFoundPaysItsRubiesInTheFlushThatStoresItsRow) {
    enum class How { Swipe, RowHint, PickedLetter };
    struct Case {
        How how;
        int length;
        int paid;
    };
    // Rows of four and five letters pay 2 rubies, however they are finished; the row of three pays
    // nothing.
    for (const Case c : {Case{How::Swipe, 5, 2}, Case{How::RowHint, 4, 2},
                         Case{How::PickedLetter, 4, 2}, Case{How::Swipe, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.how) << " " << c.length);
        WordRegion& g = Start({c.length, 6}, 1000);  // the second row keeps the level unwon
        LineWord& row = *g.lines[0];
        // Picks every letter but the last, so that the hint measured below is the one that
        // completes the row.
        if (c.how != How::Swipe)
            for (int k = 0; k + 1 < c.length; ++k) g.PickedLetterHint(row, *row.cells[k]);
        // Read after the preparing picks, which cost rubies themselves. For the four-letter row
        // hint, 1000 - 3 * 15 = 955 here, and 955 - 15 + 2 = 942 afterwards.
        const int before = CurrencyController::GetBalance();
        const int saves = store->SaveCount();

        int cost = 0;
        switch (c.how) {
            case How::Swipe:
                g.CheckAnswer(row.answer);
                break;
            case How::RowHint:
                g.HintClick();
                cost = g.hintCost;
                break;
            case How::PickedLetter:
                g.PickedLetterHint(row, *row.cells.back());
                cost = g.hintCost;
                break;
        }
        ASSERT_TRUE(row.isShown);
        EXPECT_EQ(store->SaveCount(), saves + 1) << "row and rubies in one flush";
        EXPECT_EQ(CurrencyController::GetBalance(), before - cost + c.paid);

        // Leaving at once (the next level, or a kill after that flush) neither loses them nor
        // pays them again.
        g.node().Destroy();
        // Flush() carries out the destruction, so the three seconds that follow run without the
        // grid.
        engine::Frame::Flush();
        Seconds(3);
        EXPECT_EQ(CurrencyController::GetBalance(), before - cost + c.paid);
    }
}

}  // namespace
