/*
 * Follows an answer row from hidden letters to its finished button, through the three ways letters
 * appear: a swipe, restored progress and picked hints. A swipe marks the row as shown at once;
 * then the letters fly to their cells, the boxes vanish, and the button types the vowelled word
 * and pays. The tests walk this sequence with Seconds, so their waits depend on the delays before
 * them. Balance, stored progress and the RevealCounters are shared between rows and loads, and
 * loops destroy one grid before loading the next.
 */
#include <optional>

#include "GridFixture.h"
#include "economy/CurrencyController.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/ExistingDBScript.h"

namespace {

using RowRevealTest = GridFixture;

// A missing label reads as empty text, so a comparison fails with a message instead of
// dereferencing null.
std::string Text(const engine::Label* label) {
    return label ? label->text() : "";
}

// Rubies paid since it was made.
struct Recorder {
    // Read at construction, so a Recorder must be made before the swipe whose payment it measures.
    int start = CurrencyController::GetBalance();
    void Attach(WordRegion&) {}
    int rubies() const { return CurrencyController::GetBalance() - start; }
};

TEST_F(RowRevealTest, SwipedAnswerFliesInThenGivesWayToItsTypedButton) {
    WordRegion& g = Load(LevelOf({3, 5}));
    Recorder rec;
    rec.Attach(g);
    LineWord& row = *g.lines[1];
    const std::u32string answer = row.answer;

    g.CheckAnswer(answer);
    // The row's state is complete before any letter has moved; only the display lags behind.
    EXPECT_TRUE(row.isShown);
    EXPECT_EQ(row.CellsString(), "11111");
    EXPECT_EQ(RevealCounters::TotalCells, 5);

    // Letters leave the preview 0.1 s apart, right end (letter 0) first.
    auto flying = [&] {
        // A letter in flight is recognised by its parent: its text node hangs on the fly layer
        // until it lands and returns to its cell.
        int n = 0;
        for (Cell* c : row.cells)
            if (c->letterText->node().parent() == utils->textFlyTransform) ++n;
        return n;
    };
    EXPECT_EQ(flying(), 1);
    EXPECT_EQ(row.cells[0]->letterText->node().parent(), utils->textFlyTransform);
    Seconds(0.1f);
    EXPECT_EQ(flying(), 2);
    Seconds(0.3f);  // 0.4 s: the fifth has just left
    EXPECT_EQ(row.cells[4]->letterText->node().parent(), utils->textFlyTransform);
    EXPECT_FALSE(row.cells[0]->anim->IsInState("CellDisappear"));

    // 0.2 s after the last one took off it lands; the boxes give way.
    Seconds(0.25f);
    // Letter 4 leaves at 0.4 s and lands at 0.6 s; the waits so far add up to 0.65 s.
    EXPECT_EQ(flying(), 0);
    for (Cell* c : row.cells) EXPECT_TRUE(c->anim->IsInState("CellDisappear"));
    EXPECT_FALSE(row.buttonShown());

    // 0.5 s later the button appears and the vowelled word is typed, 0.15 s per character.
    Seconds(0.5f);
    ASSERT_TRUE(row.buttonShown());
    EXPECT_TRUE(row.MyButton->GetComponent<engine::Animator>()->IsInState("ButtonAppearAnim"));
    EXPECT_TRUE(row.MyButton->child(0).activeSelf()) << "typing indicator on while typing";
    EXPECT_FALSE(row.hintBTN->activeSelf());
    const std::u32string full = g.ShapedHarakat(answer);
    // The shaped, vowelled text has six characters for five letters, so typing takes 0.9 s and the
    // wait of 0.45 s below stops part of the way through.
    ASSERT_EQ(full.size(), 6u);
    Seconds(0.15f * 3);
    const std::u32string partial = engine::Utf8::Decode(Text(row.myText));
    EXPECT_GE(partial.size(), 3u);
    EXPECT_LT(partial.size(), full.size());
    // With three of the six characters typed, the label holds full.substr(3), the tail of the
    // word.
    EXPECT_EQ(partial, full.substr(full.size() - partial.size())) << "grows from the end";
    Seconds(0.15f * 4);
    EXPECT_EQ(Text(row.myText), engine::Utf8::Encode(full));
    EXPECT_FALSE(row.MyButton->child(0).activeSelf());
    EXPECT_EQ(row.MyButton->GetComponent<ExistingDBScript>()->TmpStr, engine::Utf8::Encode(answer));
    EXPECT_EQ(rec.rubies(), 2) << "a word of 4 or more letters pays 2 rubies";

    // A 3-letter word pays nothing at its button.
    g.CheckAnswer(g.lines[0]->answer);
    Seconds(2.0f);
    EXPECT_TRUE(g.lines[0]->buttonShown());
    EXPECT_EQ(rec.rubies(), 2);
}

TEST_F(RowRevealTest, TwoAnswersSwipedTwoFramesApartBothFinishWithTheirOwnWords) {
    WordRegion& g = Load(LevelOf({3, 4, 5}));
    Recorder rec;
    rec.Attach(g);
    // Row 2 has five letters and row 1 four, so their flights overlap after two frames. Row 0 is
    // never swiped and must stay without a button.
    LineWord& a = *g.lines[2];
    LineWord& b = *g.lines[1];
    g.CheckAnswer(a.answer);
    engine::Frame::Steps(2);
    g.CheckAnswer(b.answer);
    Seconds(3.0f);

    for (LineWord* row : {&a, &b}) {
        SCOPED_TRACE(engine::Utf8::Encode(row->answer));
        EXPECT_TRUE(row->buttonShown());
        EXPECT_EQ(row->buttonWord(), row->answer);
        EXPECT_EQ(Text(row->myText), engine::Utf8::Encode(g.ShapedHarakat(row->answer)));
        EXPECT_EQ(row->MyButton->GetComponent<ExistingDBScript>()->TmpStr,
                  engine::Utf8::Encode(row->answer));
        for (Cell* c : row->cells) {
            EXPECT_TRUE(c->anim->IsInState("CellDisappear"));
            EXPECT_EQ(c->letterText->node().parent(), &c->node()) << "every letter landed home";
        }
    }
    // Two rubies for each of the two words; a payment lost or made twice in the overlap would
    // change the sum.
    EXPECT_EQ(rec.rubies(), 4);
    EXPECT_FALSE(g.lines[0]->buttonShown());
}

TEST_F(RowRevealTest, RestoredProgressStrings) {
    struct Case {
        std::string saved;
        int cells;
        std::string shown;
        bool found;
    };
    // A second row stays hidden, so that a found first row leaves the level unwon.
    const std::vector<Case> cases = {
        {"11000", 5, "11000", false},
        {"1111", 4, "1111", true},
        {"1010", 4, "1010", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        CPlayerPrefs::DeleteKey("level_progress0");
        GameLevel level = LevelOf({c.cells, 6});
        // Progress has to be stored before Load, which restores the row straight away: the checks
        // below run without any time passing.
        ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("level_progress0",
                                                       std::vector<std::string>{c.saved}));
        WordRegion& g = Load(level);
        LineWord& row = *g.lines[0];
        EXPECT_EQ(row.CellsString(), c.shown);
        EXPECT_EQ(row.isShown, c.found);
        EXPECT_EQ(row.track_cells_count,
                  static_cast<int>(std::count(c.shown.begin(), c.shown.end(), '1')));
        for (std::size_t k = 0; k < row.cells.size(); ++k)
            EXPECT_EQ(Text(row.cells[k]->letterText).empty(), c.shown[k] == '0') << k;
        EXPECT_EQ(row.buttonShown(), c.found);
        EXPECT_EQ(row.hintBTN->activeSelf(), !c.found);
        if (c.found) {
            EXPECT_EQ(Text(row.myText), engine::Utf8::Encode(g.ShapedHarakat(row.answer)));
            EXPECT_TRUE(row.cells[0]->anim->IsInState("CellDisappear"));
        }
        // The old grid must be gone before the next case loads its own.
        g.node().Destroy();
        engine::Frame::Flush();
    }
}

TEST_F(RowRevealTest, PickedLetterHooksOfTheCell) {
    WordRegion& g = Load(LevelOf({3, 4}));
    // Stands in for the grid as the receiver of picks. It records each pick instead of revealing
    // the letter, but hands DeactivateQmarks on to the real grid so that the marks do get cleared.
    struct Picks : CellPicks {
        WordRegion* grid = nullptr;
        std::vector<std::pair<LineWord*, Cell*>> picked;
        void HintClick_Madrik(LineWord& r, Cell& c) override { picked.emplace_back(&r, &c); }
        void DeactivateQmarks() override { grid->DeactivateQmarks(); }
    } picks;
    picks.grid = &g;
    for (LineWord* r : g.lines)
        for (Cell* c : r->cells) {
            EXPECT_EQ(c->picks, &g.cellPicks()) << "cells report picks to their grid";
            c->picks = &picks;
        }
    auto& picked = picks.picked;
    LineWord& row = *g.lines[1];
    // Set by hand to have one shown cell among hidden ones, which must neither get a mark nor
    // accept a pick.
    row.cells[1]->isShown = true;

    row.cells[0]->TestFunction();
    EXPECT_TRUE(picked.empty()) << "no hint started";

    RevealCounters::hintclick_event.Raise();
    EXPECT_TRUE(row.cells[0]->hintClicked);
    EXPECT_TRUE(row.cells[0]->Qmark->activeSelf());
    EXPECT_FALSE(row.cells[1]->Qmark->activeSelf()) << "a shown letter gets no question mark";

    row.cells[1]->TestFunction();
    EXPECT_TRUE(picked.empty()) << "a shown letter cannot be picked";

    row.cells[2]->TestFunction();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].first, &row);
    EXPECT_EQ(picked[0].second, row.cells[2]);
    // One pick ends the hint for the whole grid, including the row that was not touched.
    for (LineWord* r : g.lines)
        for (Cell* c : r->cells) {
            EXPECT_FALSE(c->hintClicked);
            EXPECT_FALSE(c->Qmark->activeSelf());
        }
}

TEST_F(RowRevealTest, HintingTheLastHiddenCellFinishesTheRow) {
    WordRegion& g = Load(LevelOf({3, 3}));
    CurrencyController::SetBalance(100);
    LineWord& row = *g.lines[0];
    // Two of three letters leave the row unfinished even after a second; the third pick completes
    // it.
    g.PickedLetterHint(row, *row.cells[0]);
    g.PickedLetterHint(row, *row.cells[1]);
    Seconds(1.0f);
    EXPECT_FALSE(row.buttonShown());
    g.PickedLetterHint(row, *row.cells[2]);
    EXPECT_TRUE(engine::Log::Contains("Here reduce size"));
    EXPECT_EQ(g.final_result_without_harakat, row.answer);
    // Hinted letters do not fly, so the button needs only its own delay of about 0.5 s. A swiped
    // row of three would need about 0.9 s.
    Seconds(0.6f);
    EXPECT_TRUE(row.buttonShown());
    Seconds(1.0f);
    EXPECT_EQ(Text(row.myText), engine::Utf8::Encode(g.ShapedHarakat(row.answer)));
}

}  // namespace

namespace {

// The boxes sound only once the player has stored the sound setting as on.
TEST_F(RowRevealTest, CellSoundNeedsAStoredSetting) {
    struct Case {
        const char* name;
        std::optional<bool> stored;
        int played;
    };
    const std::vector<Case> cases = {
        {"never stored", std::nullopt, 0}, {"stored on", true, 1}, {"stored off", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value left by the previous case; the first case needs the key to be absent,
        // which counts as off.
        CPlayerPrefs::DeleteKey("sound_enabled");
        if (c.stored) CPlayerPrefs::SetBool("sound_enabled", *c.stored);
        WordRegion& g = Load(LevelOf({3}));
        Cell& cell = *g.lines[0]->cells[0];
        cell.DisAppearAnim();
        EXPECT_EQ(cell.soundsPlayed, c.played);
        g.node().Destroy();
        engine::Frame::Flush();
    }
}

TEST_F(RowRevealTest, DestroyingTheRowsWhileLettersFlyRunsNoCodeOfThem) {
    WordRegion& g = Load(LevelOf({3, 5}));
    g.CheckAnswer(g.lines[1]->answer);
    // Letters 0 and 1 took off at 0 s and 0.1 s, and the first would land at 0.2 s, so no landing
    // has happened yet.
    Seconds(0.15f);  // two letters in the air, on the flying layer outside the rows
    // Destroying the rows does not reach the flying texts through their parent, so the steps that
    // follow check that their pending landings no longer call into the destroyed rows.
    for (LineWord* row : g.lines) row->node().Destroy();
    engine::Frame::Steps(60);
    EXPECT_EQ(RevealCounters::TotalCellsCout_init, 0) << "no landing was counted";
}

}  // namespace
