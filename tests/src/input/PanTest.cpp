/*
 * Checks where a Pan puts its letters and in which order, from the first seeded order through
 * saving and reloading to the shuffle. Each wheel is loaded at the address held in Prefs, so a
 * test sets the address first and then builds the wheel. A second wheel at the same address stands
 * for re-entering the level and picks up the stored order. The helper ExpectInvariants ties the
 * order, the wheel's word and the label positions together.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "InputRig.h"
#include "common/CryptoPlayerPrefsX.h"
#include "common/Prefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/Pan.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCentre{360, 318};

class PanTest : public InputRig {
  protected:
    // A wheel under the canvas, centred at kCentre, loaded with letters.
    Pan& Wheel(const std::u32string& letters) {
        // The counter keeps node names distinct, since a test may build several wheels under one
        // root. Earlier wheels stay alive, so references to them remain usable, but all share
        // preview and rng.
        engine::Node& w = root->AddChild("Wheel" + std::to_string(++made_));
        engine::Node& centre = w.AddChild("CenterPoint");
        // Local positions count from the canvas middle (360, 640), which puts the centre at (0,
        // -322).
        centre.SetLocalPosition({kCentre.x - 360, kCentre.y - 640, 0});
        Pan& pan = w.AddComponent<Pan>();
        pan.centerPoint = &centre;
        pan.textPreview = preview;
        pan.random = &rng;
        GameLevel level;
        level.word = letters;
        pan.Load(level);
        return pan;
    }
    static void SetAddress(int world, int subWorld, int level) {
        Prefs::currentWorld(world);
        Prefs::currentSubWorld(subWorld);
        Prefs::currentLevel(level);
    }
    // indexes maps a slot to a letter of the level's word and must hold each of 0 to numLetters -
    // 1 once. With the letters XYZ and indexes {2, 0, 1}, panWord is ZXY and the label of Z stands
    // at slot 0. letterTexts is ordered by letter, not by slot, hence the lookup through indexes.
    static void ExpectInvariants(const Pan& pan) {
        ASSERT_EQ(static_cast<int>(pan.indexes.size()), pan.numLetters);
        std::vector<int> sorted = pan.indexes;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < pan.numLetters; ++i) EXPECT_EQ(sorted[i], i);
        for (int s = 0; s < pan.numLetters; ++s) {
            EXPECT_EQ(pan.panWord[s], pan.gameLevel.word[pan.indexes[s]]);
            const Vec3 at = pan.letterTexts[pan.indexes[s]]->node().localPosition();
            EXPECT_NEAR(at.x, pan.letterLocalPositions[s].x, 1e-3);
            EXPECT_NEAR(at.y, pan.letterLocalPositions[s].y, 1e-3);
        }
    }

    // A fixed seed makes the shuffles repeat from run to run.
    engine::Random rng{7};
    int made_ = 0;
};

TEST_F(PanTest, SlotsStandEvenlyOnTheCircleFromTheTopCounterClockwise) {
    struct Case {
        int count;
        int slot;
        Vec2 local;
    };
    const float c30 = 135 * std::cos(30 * engine::kDegToRad), s30 = 135 * 0.5f;
    // Slot s of n stands at 90 + s * 360 / n degrees: slot 1 of 3 is at 210 degrees, about
    // (-116.9, -67.5). A single letter goes to the top, not to the centre.
    const Case cases[] = {
        {4, 0, {0, 135}},    {4, 1, {-135, 0}},   {4, 2, {0, -135}},
        {4, 3, {135, 0}},    {3, 0, {0, 135}},    {3, 1, {-c30, -s30}},
        {3, 2, {c30, -s30}}, {6, 1, {-c30, s30}}, {1, 0, {0, 135}},
    };
    for (const auto& c : cases) {
        const auto slots = Pan::SlotLocalPositions(c.count);
        ASSERT_EQ(static_cast<int>(slots.size()), c.count);
        EXPECT_NEAR(slots[c.slot].x, c.local.x, 1e-3) << c.count << "/" << c.slot;
        EXPECT_NEAR(slots[c.slot].y, c.local.y, 1e-3) << c.count << "/" << c.slot;
    }
    for (int n = 2; n <= 7; ++n)
        for (const Vec3& p : Pan::SlotLocalPositions(n))
            EXPECT_NEAR(std::hypot(p.x, p.y), 135, 1e-3);
}

TEST_F(PanTest, WorldSlotPositionsAreTheCanvasPointsRoundTheCentre) {
    Pan& pan = Wheel(U"كتاب");
    ASSERT_EQ(pan.letterPositions.size(), 4u);
    // The centre (360, 318) plus or minus the radius 135, going top, left, bottom, right.
    const Vec2 expected[] = {{360, 453}, {225, 318}, {360, 183}, {495, 318}};
    for (int s = 0; s < 4; ++s) {
        const Vec3 w = World(expected[s]);
        EXPECT_NEAR(pan.letterPositions[s].x, w.x, 1e-4);
        EXPECT_NEAR(pan.letterPositions[s].y, w.y, 1e-4);
        EXPECT_NEAR(pan.letterPositions[s].z, 90, 1e-4);
    }
}

TEST_F(PanTest, FirstOrderIsSeededByTheLevelNumberAndSavedUnderTheLevelKey) {
    SetAddress(0, 2, 14);
    Pan& pan = Wheel(U"مكتبة");
    EXPECT_EQ(pan.indexes, Pan::SeededOrder(5, 14));
    ExpectInvariants(pan);
    // The preview takes the word in slot order because a swipe hands it slot numbers, not letter
    // numbers.
    EXPECT_EQ(preview->word, pan.panWord);
    EXPECT_EQ(CryptoPlayerPrefsX::GetIntArray("pan_word_indexes_0_2_14"), pan.indexes);

    // Restarting the level shows the same order; another address with the same level number
    // and letter count starts with the same permutation too.
    EXPECT_EQ(Wheel(U"مكتبة").indexes, pan.indexes);
    SetAddress(1, 20, 14);
    EXPECT_EQ(Wheel(U"سلامة").indexes, pan.indexes);
    SetAddress(0, 2, 15);
    // Seeds 14 and 15 give different orders of five letters, but that is no general rule: there
    // are just 120 such orders, so other seeds can share one.
    EXPECT_NE(Wheel(U"مكتبة").indexes, Pan::SeededOrder(5, 14));
}

TEST_F(PanTest, SeededOrderIsAFisherYatesPermutation) {
    for (int n = 1; n <= 7; ++n) {
        std::vector<int> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        engine::Random r(99);
        Pan::ShuffleList(expected, r);
        EXPECT_EQ(Pan::SeededOrder(n, 99), expected);
        std::vector<int> sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i) EXPECT_EQ(sorted[i], i);
    }
}

TEST_F(PanTest, AStoredOrderOfAnotherLengthIsReplacedAndTheReplacementStored) {
    SetAddress(0, 0, 3);
    // Three indexes cannot place five letters, so the stored order is dropped as a whole and not
    // padded.
    Prefs::SetPanWordIndexes(0, 0, 3, {2, 0, 1});
    Pan& pan = Wheel(U"كتابة");
    EXPECT_EQ(pan.indexes, Pan::SeededOrder(5, 3));
    EXPECT_EQ(Prefs::GetPanWordIndexes(0, 0, 3), pan.indexes);

    // A stored order of the right length is used as it is.
    Prefs::SetPanWordIndexes(0, 0, 3, {4, 3, 2, 1, 0});
    EXPECT_EQ(Wheel(U"كتابة").indexes, (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST_F(PanTest, ShuffleAlwaysChangesTheOrderKeepsItAndMovesTheLetters) {
    SetAddress(0, 1, 8);
    Pan& pan = Wheel(U"كتب");
    // A plain shuffle of three letters returns the old order one time in six, so twenty rounds
    // would very likely expose a Shuffle that does not guard against it. The new order is stored
    // at once, before the letters have finished moving.
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> before = pan.indexes;
        pan.Shuffle();
        EXPECT_NE(pan.indexes, before);
        EXPECT_EQ(Prefs::GetPanWordIndexes(0, 1, 8), pan.indexes);
    }
    // Positions are compared after the moves, because the labels are still between slots until
    // then.
    Frames(15);  // the 0.15 s moves are done
    ExpectInvariants(pan);
    EXPECT_EQ(preview->word, pan.panWord);
    for (auto* label : pan.letterTexts) {
        const float tilt = label->node().localRotationZ();
        EXPECT_TRUE(tilt >= -10 && tilt <= 9 && tilt == std::round(tilt)) << tilt;
        // Tilted or not, every letter is drawn at one size: the size it has standing upright.
        EXPECT_EQ(label->fontSize(), pan.letterTexts[0]->fontSize());
        engine::Node& n = label->node();
        const auto& rt = *n.GetComponent<engine::RectTransform>();
        // Stands the letter upright to measure it, then gives the tilt back before the second
        // measurement.
        n.SetLocalRotationZ(0);
        const engine::Rect upright = rt.canvasRect();
        n.SetLocalRotationZ(tilt);
        const engine::Rect drawn = rt.uprightCanvasRect();
        EXPECT_NEAR(drawn.width, upright.width, 1e-4) << tilt;
        EXPECT_NEAR(drawn.height, upright.height, 1e-4) << tilt;
    }
    // Leaving and re-entering the level shows the shuffled order.
    EXPECT_EQ(Wheel(U"كتب").indexes, pan.indexes);
}

TEST_F(PanTest, ALoneLetterCannotBeShuffled) {
    Pan& pan = Wheel(U"ب");
    // One letter has one order, so the rule that a shuffle changes the order cannot hold here;
    // retrying until it did would not end.
    pan.Shuffle();
    EXPECT_EQ(pan.indexes, std::vector<int>{0});
    EXPECT_EQ(pan.panWord, U"ب");
}

}  // namespace
