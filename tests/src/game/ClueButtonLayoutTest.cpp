#include "game/ClueButtonLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Rect;
namespace CBL = ClueButtonLayout;

namespace {

const Rect kScreen{4, 0, 712, 1280};

// Rows of n cells of side cs, a row's cells and gaps as the grid lays them out.
Rect Row(float x, float y, int n, float cs) {
    return {x, y, cs * n + cs * 0.08f * (n - 1), cs};
}

void ExpectClear(const std::vector<Rect>& rows, const std::vector<CBL::Spot>& spots) {
    ASSERT_EQ(spots.size(), rows.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const CBL::Spot& s = spots[i];
        EXPECT_GE(s.disc.width, 26.0f);
        EXPECT_TRUE(s.hit.x <= s.disc.x && s.hit.y <= s.disc.y && s.hit.xMax() >= s.disc.xMax() &&
                    s.hit.yMax() >= s.disc.yMax())
            << "the tap area holds its button";
        for (const Rect& r : rows) {
            const Rect around{s.disc.x - 3, s.disc.y - 3, s.disc.width + 6, s.disc.height + 6};
            EXPECT_FALSE(CBL::Overlap(around, r)) << "a button within 3 units of a row";
            EXPECT_FALSE(CBL::Overlap(s.hit, r)) << "a tap area over a row";
        }
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(CBL::Overlap(s.hit, spots[j].hit)) << "two tap areas share a spot";
    }
}

}  // namespace

// One centred column: every button left of its row, with the full tap area.
TEST(ClueButtonLayout, SingleColumnButtonsSitLeftOfTheirRowsWithTheFullTapArea) {
    const float cs = 79.37f;
    const std::vector<Rect> rows = {Row(263, 928, 3, cs), Row(263, 843, 3, cs),
                                    Row(220, 757, 4, cs), Row(177, 671, 5, cs)};
    const auto spots = CBL::Place(rows, kScreen);
    ExpectClear(rows, spots);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(spots[i].disc.xMax(), rows[i].x - CBL::kMargin, 0.01f);
        EXPECT_GE(spots[i].hit.width, CBL::kHitSide - 0.01f);
        EXPECT_GE(spots[i].hit.height, CBL::kHitSide - 0.01f);
    }
}

// Two columns with no room left of the first (it starts at the screen's margin) nor in the
// gap between the columns, the rows 36 units apart: every button goes above its row's left
// end, one size for all, their tap areas as tall as the free space between rows.
TEST(ClueButtonLayout, ColumnsWithoutRoomBesideTheRowsPutEveryButtonAboveItsRow) {
    const float cs = 74;
    std::vector<Rect> rows;
    for (int r = 0; r < 4; ++r) rows.push_back(Row(30, 900 - 110.0f * r, 3, cs));
    rows.push_back(Row(376, 900, 4, cs));
    rows.push_back(Row(376, 790, 4, cs));
    rows.push_back(Row(296, 680, 5, cs));
    const auto spots = CBL::Place(rows, kScreen);
    ExpectClear(rows, spots);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CBL::Spot& s = spots[i];
        EXPECT_NEAR(s.disc.x, rows[i].x, 0.01f) << "row " << i << ": over its left end";
        EXPECT_GT(s.disc.y, rows[i].yMax()) << "row " << i << ": above it";
        EXPECT_EQ(s.disc.width, spots[0].disc.width) << "row " << i << ": one size";
        EXPECT_GE(s.hit.width, CBL::kHitSide - 0.01f);
        EXPECT_GE(s.hit.height, 36 - 0.01f);
    }
}

// Two columns of an eight-answer level as the game screen lays them out (the grid inset from
// the screen's sides), its rows too close for a button between them: every button beside its
// row at mid-height as in one column, the second column's in the gap after the first, none
// past the screen's margin.
TEST(ClueButtonLayout, ColumnsWithRoomBesideTheRowsPutEveryButtonLeftOfItsRow) {
    const float cs = 92.26f, gap = 22.2f, colGap = cs * 0.4f;
    std::vector<Rect> rows;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            const float x = 50 + c * (Row(0, 0, 3, cs).width + colGap);
            rows.push_back(Row(x, 640 + cs * (3 - r) + gap * (4 - r), 3, cs));
        }
    const auto spots = CBL::Place(rows, kScreen);
    ExpectClear(rows, spots);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CBL::Spot& s = spots[i];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_LT(s.disc.xMax(), rows[i].x) << "left of its row";
        EXPECT_NEAR(s.disc.center().y, rows[i].center().y, 0.01f) << "at its mid-height";
        EXPECT_GE(s.disc.x, kScreen.x) << "inside the margin";
        EXPECT_EQ(s.disc.width, spots[0].disc.width) << "one size";
        EXPECT_GE(s.hit.height, CBL::kHitSide - 0.01f) << "a tap area of full height";
    }
}

// Rows packed so tight that no spot is free: the button falls back to its row's left.
TEST(ClueButtonLayout, NoFreeSpotFallsBackToTheRowsLeft) {
    const float cs = 50;
    const std::vector<Rect> rows = {Row(4, 700, 10, cs), Row(4, 652, 10, cs)};
    const auto spots = CBL::Place(rows, Rect{4, 640, 712, 120});
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_LE(spots[1].disc.xMax(), rows[1].x) << "left of its row";
    EXPECT_NEAR(spots[1].disc.center().y, rows[1].center().y, 0.01f) << "at its mid-height";
}
