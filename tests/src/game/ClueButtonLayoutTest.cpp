#include "game/ClueButtonLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GridLayout.h"

using engine::Rect;
namespace CBL = ClueButtonLayout;

namespace {

// The game screen's grid: the canvas width less 4 units each side, the upper half.
const Rect kGrid{4, 640, 712, 480};

struct Laid {
    std::vector<CBL::Row> rows;
    std::vector<CBL::Spot> spots;
};

// Lays out answers of these lengths as the game screen does and places their buttons.
Laid Lay(const std::vector<int>& lengths, const Rect& grid = kGrid) {
    const GridLayout g = GridLayout::Compute(lengths, grid.width, grid.height, CBL::kLane);
    const auto at = g.RowPositions(lengths, grid.width, grid.height);
    Laid out;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        out.rows.push_back({{grid.x + at[i].x, grid.y + at[i].y,
                             GridLayout::LineWidth(g.cellSize, lengths[i]), g.cellSize},
                            g.ClueOnRight(static_cast<int>(i))});
    out.spots = CBL::Place(out.rows, grid);
    return out;
}

// n answers from 3 letters up to `longest`, spread as evenly as sorted answers go.
std::vector<int> Spread(int n, int longest) {
    std::vector<int> lengths;
    for (int i = 0; i < n; ++i) lengths.push_back(3 + (longest - 3) * (i + 1) / n);
    return lengths;
}

// Every button beside its own row at the side asked for, at mid-height, with a tap area of at
// least 48 × 48 inside the grid, over no row's cells and no other tap area.
void ExpectBeside(const Laid& l, const Rect& grid = kGrid) {
    ASSERT_EQ(l.spots.size(), l.rows.size());
    for (std::size_t i = 0; i < l.spots.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const CBL::Spot& s = l.spots[i];
        const Rect& row = l.rows[i].cells;
        EXPECT_GE(s.hit.width, CBL::kHitSide - 0.01f);
        EXPECT_GE(s.hit.height, CBL::kHitSide - 0.01f);
        EXPECT_TRUE(s.hit.x <= s.disc.x && s.hit.y <= s.disc.y && s.hit.xMax() >= s.disc.xMax() &&
                    s.hit.yMax() >= s.disc.yMax())
            << "the tap area holds its button";
        EXPECT_TRUE(s.hit.x >= grid.x - 0.01f && s.hit.xMax() <= grid.xMax() + 0.01f &&
                    s.hit.y >= grid.y - 0.01f && s.hit.yMax() <= grid.yMax() + 0.01f)
            << "inside the grid";
        if (l.rows[i].right)
            EXPECT_NEAR(s.disc.x, row.xMax() + CBL::kMargin, 0.01f) << "at its row's right end";
        else
            EXPECT_NEAR(s.disc.xMax(), row.x - CBL::kMargin, 0.01f) << "at its row's left end";
        EXPECT_NEAR(s.disc.center().y, row.center().y, 0.01f) << "at its row's mid-height";
        EXPECT_NEAR(s.hit.center().y, row.center().y, 0.01f) << "its tap area too";
        for (const CBL::Row& r : l.rows)
            EXPECT_FALSE(CBL::Overlap(s.hit, r.cells)) << "a tap area over a row";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(CBL::Overlap(s.hit, l.spots[j].hit)) << "two tap areas share a spot";
    }
}

}  // namespace

// Every shape of grid the levels make: 1 to 10 answers (one column up to 4, two from 5) of 3 to
// 7 letters, all short, all long, or spread; and the three columns of a hand-given level.
TEST(ClueButtonLayout, EveryGridShapePutsEachButtonBesideItsRow) {
    for (int n = 1; n <= 10; ++n)
        for (int longest = 3; longest <= 7; ++longest)
            for (const auto& lengths :
                 {std::vector<int>(n, 3), std::vector<int>(n, longest), Spread(n, longest)}) {
                SCOPED_TRACE(std::to_string(n) + " answers up to " + std::to_string(longest));
                ExpectBeside(Lay(lengths));
            }
    for (int n : {11, 12, 15}) {
        SCOPED_TRACE(std::to_string(n) + " answers");
        ExpectBeside(Lay(Spread(n, 7)));
        ExpectBeside(Lay(std::vector<int>(n, 7)));
    }
}

// One column: every button on the left, its rows centred on the grid as before.
// Two columns: the first column's on the left, the second's on the right, facing the grid's
// edges rather than the narrow gap between the columns.
TEST(ClueButtonLayout, ColumnsTakeTheSideFacingTheGridsEdge) {
    const Laid one = Lay({3, 3, 4, 5});
    for (const CBL::Row& r : one.rows) {
        EXPECT_FALSE(r.right);
        EXPECT_NEAR(r.cells.center().x, kGrid.center().x, 0.01f);
    }
    const Laid two = Lay({3, 3, 3, 4, 4, 5, 6});
    for (std::size_t i = 0; i < two.rows.size(); ++i) EXPECT_EQ(two.rows[i].right, i >= 4) << i;
    ExpectBeside(two);
    // The block of cells and lanes is centred: as much room right of the last column as left
    // of the first.
    EXPECT_NEAR(two.rows[3].cells.x - kGrid.x, kGrid.xMax() - two.rows[6].cells.xMax(), 0.5f);
}

// A row whose own end is taken (a wider row in the way) goes to its other end; a row free at
// neither end keeps its own, its tap area cut back to the free space, never over a row.
TEST(ClueButtonLayout, ABlockedEndFallsBackToTheOtherThenToWhatIsLeft) {
    const Rect area{0, 0, 400, 200};
    const std::vector<CBL::Row> rows = {{{100, 100, 150, 50}, false}, {{40, 100, 55, 50}, false}};
    const auto spots = CBL::Place(rows, area);
    EXPECT_NEAR(spots[0].disc.x, 250 + CBL::kMargin, 0.01f) << "the first row: its right end";
    EXPECT_FALSE(CBL::Overlap(spots[0].hit, rows[1].cells));

    const std::vector<CBL::Row> packed = {{{4, 100, 392, 50}, false}, {{4, 40, 392, 50}, false}};
    const auto tight = CBL::Place(packed, {0, 0, 400, 200});
    for (const CBL::Spot& s : tight) {
        for (const CBL::Row& r : packed) EXPECT_FALSE(CBL::Overlap(s.hit, r.cells));
        EXPECT_TRUE(s.hit.x <= s.disc.x && s.hit.xMax() >= s.disc.xMax());
    }
}
