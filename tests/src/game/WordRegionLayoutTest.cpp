/*
 * Loads grids of given word lengths into given areas and checks where rows, letter cells, clue
 * badges and buttons end up. The main table compares exact numbers where a case supplies them,
 * then applies general bounds to every row. A second test compares badge and cell rectangles
 * across rows, and the last checks the hint price set during loading. Grids are destroyed and
 * flushed at the end of each pass, before the next one is loaded.
 */
#include "GridFixture.h"
#include "engine/ui/RectTransform.h"
#include "input/Pan.h"

namespace {

// One level shape and area with its expected layout. Rows are measured from the bottom left
// corner, so the first row has the largest y.
struct LayoutCase {
    const char* name;
    std::vector<int> lengths;
    float width, height;
    int numCol, numRow;
    // Zero means the size is not checked for this case.
    float cellSize;
    // The space left of the first column. In the 600 by 200 case the columns need 4.24 + 0.4 +
    // 7.48 = 12.12 cells of 36.496, about 442.3, and half of the remaining 157.7 is 78.83.
    float startFirstColX;
    bool hasLongLine;
    std::vector<engine::Vec2> rows;  // expected row positions (empty: not checked)
    std::vector<float> cellX;        // row 0's cell centres, letter 0 first (empty: unchecked)
};

using WordRegionLayoutTest = GridFixture;

TEST_F(WordRegionLayoutTest, ColumnsCellSizesAndRowPlaces) {
    // Either the height or the width limits the cell. Four rows in a height of 400 take 4 cells, 3
    // gaps of 0.08 and two margins of 0.4, so 400 / 5.04 = 79.365. A seven-letter word in a width
    // of 300 takes 7 cells and 6 gaps, so 300 / 7.48 = 40.107.
    const std::vector<LayoutCase> cases = {
        {"one column, height-bound",
         {3, 3, 4, 5},
         600,
         400,
         1,
         4,
         79.365f,
         0.0f,
         false,
         {{174.60f, 288.89f}, {174.60f, 203.17f}, {131.75f, 117.46f}, {88.89f, 31.75f}},
         {}},
        {"two columns, width-bound",
         {3, 3, 3, 4, 4, 5, 6},
         600,
         400,
         2,
         4,
         54.348f,
         0.0f,
         false,
         {{54.35f, 309.13f},
          {54.35f, 218.26f},
          {54.35f, 127.39f},
          {0, 36.52f},
          {360.87f, 309.13f},
          {306.52f, 218.26f},
          {252.17f, 127.39f}},
         {}},
        {"two columns, height-bound and centred",
         {3, 3, 3, 4, 4, 4, 5, 5, 6, 7},
         600,
         200,
         2,
         5,
         36.496f,
         78.83f,
         false,
         {},
         {}},
        {"one column bound by its longest word",
         {3, 4, 7},
         300,
         400,
         1,
         3,
         40.107f,
         0.0f,
         true,
         {{86.63f, 289.97f}, {64.97f, 179.95f}, {0.0f, 69.92f}},
         {}},
        {"three columns, the last one short",
         {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5},
         600,
         400,
         3,
         4,
         0,
         0.0f,
         false,
         {},
         {}},
        {"five answers switch to two columns",
         {3, 3, 3, 4, 4},
         600,
         400,
         2,
         3,
         0,
         0.0f,
         false,
         {},
         {}},
        {"a single 4-letter row of 80-unit cells",
         {4},
         600,
         144,
         1,
         1,
         80.0f,
         0.0f,
         false,
         {{130.4f, 32.0f}},
         {299.2f, 212.8f, 126.4f, 40.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordRegion& g = Load(LevelOf(c.lengths), c.width, c.height);
        EXPECT_EQ(g.numWords, static_cast<int>(c.lengths.size()));
        EXPECT_EQ(g.numCol, c.numCol);
        EXPECT_EQ(g.numRow, c.numRow);
        if (c.cellSize > 0) {
            EXPECT_NEAR(g.cellSize, c.cellSize, 0.01f);
        }
        EXPECT_NEAR(g.startFirstColX, c.startFirstColX, 0.01f);
        EXPECT_EQ(g.hasLongLine, c.hasLongLine);
        // An assertion that stops the test, because the loops below index lines by the positions
        // in lengths.
        ASSERT_EQ(g.lines.size(), c.lengths.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const engine::Vec3 p = g.lines[i]->node().localPosition();
            EXPECT_NEAR(p.x, c.rows[i].x, 0.02f) << "row " << i;
            EXPECT_NEAR(p.y, c.rows[i].y, 0.02f) << "row " << i;
        }
        // Every row fits inside the grid, and columns do not overlap.
        for (std::size_t i = 0; i < g.lines.size(); ++i) {
            const LineWord& row = *g.lines[i];
            // A row has one gap fewer than it has letters, each 0.08 of a cell: four cells of 80
            // give 320 + 19.2 = 339.2.
            EXPECT_NEAR(row.lineWidth,
                        g.cellSize * c.lengths[i] + g.cellSize * (c.lengths[i] - 1) * 0.08f, 0.01f);
            const engine::Vec3 p = row.node().localPosition();
            // The sideways bounds are left out for a grid with a long line; the height bounds
            // below apply to every case.
            if (!g.hasLongLine) {
                EXPECT_GE(p.x, -0.01f);
                EXPECT_LE(p.x + row.lineWidth, c.width + 0.01f);
            }
            EXPECT_GE(p.y, -0.01f);
            EXPECT_LE(p.y + g.cellSize, c.height + 0.01f);
            ASSERT_EQ(row.cells.size(), static_cast<std::size_t>(c.lengths[i]));
        }
        // Letter 0 is the rightmost cell, as Arabic is read. Its centre is 339.2 - 40 = 299.2, and
        // each later letter lies 86.4 further left, a cell plus its gap.
        if (!c.cellX.empty()) {
            const LineWord& row = *g.lines[0];
            for (std::size_t k = 0; k < c.cellX.size(); ++k) {
                EXPECT_NEAR(row.cells[k]->node().localPosition().x, c.cellX[k], 0.01f);
                EXPECT_NEAR(row.cells[k]->node().localPosition().y, 40.0f, 0.01f);
            }
            EXPECT_NEAR(row.lineWidth, 339.2f, 0.01f);
            const auto* clue = row.hintBTN->GetComponent<engine::RectTransform>();
            // Half the row width of 339.2.
            EXPECT_NEAR(clue->anchoredPosition().x, 169.6f, 0.01f);
            EXPECT_NEAR(clue->anchoredPosition().y, 0.0f, 0.01f);
            const auto* button = row.MyButton->GetComponent<engine::RectTransform>();
            EXPECT_NEAR(button->size().x, 339.2f, 0.01f);
            EXPECT_NEAR(button->size().y, 80.0f, 0.01f);
        }
        if (c.numCol == 3) {
            // Rows 8..10 form the third column, to the right of the second.
            const float third = g.lines[8]->node().localPosition().x;
            // Row 7 is the last of the second column, so its right edge must lie before the third
            // column begins.
            EXPECT_GT(third, g.lines[7]->node().localPosition().x + g.lines[7]->lineWidth);
            // Rows 10 and 2 are both third in their columns of four, so they share a height
            // although the last column is short.
            EXPECT_NEAR(g.lines[10]->node().localPosition().y, g.lines[2]->node().localPosition().y,
                        0.01f);
        }
        g.node().Destroy();
        engine::Frame::Flush();
    }
}

// A row's clue badge sits beside its own row: it never covers a letter box of another row,
// and stays within its row's height, in one column and in two.
TEST_F(WordRegionLayoutTest, ClueBadgeCoversNoOtherRow) {
    // Rectangles that merely touch, or overlap by no more than the tolerance, do not count as
    // overlapping.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        const float eps = 0.01f;
        return a.x < b.xMax() - eps && b.x < a.xMax() - eps && a.y < b.yMax() - eps &&
               b.y < a.yMax() - eps;
    };
    for (const auto& lengths :
         {std::vector<int>{3, 3, 3}, std::vector<int>{3, 3, 4, 5},
          std::vector<int>{3, 3, 3, 4, 4, 5, 6}, std::vector<int>{3, 3, 3, 4, 4, 4, 5, 5, 6, 7}}) {
        SCOPED_TRACE(lengths.size());
        WordRegion& g = Load(LevelOf(lengths), 600, 400);
        for (std::size_t i = 0; i < g.lines.size(); ++i) {
            // Canvas rectangles give the badge and the cells of other rows a common frame, which
            // their local positions would not.
            const engine::Rect badge =
                g.lines[i]->hintBTN->GetComponent<engine::RectTransform>()->canvasRect();
            const engine::Rect own =
                g.lines[i]->node().GetComponent<engine::RectTransform>()->canvasRect();
            EXPECT_GE(badge.y, own.y - 0.01f) << "row " << i;
            EXPECT_LE(badge.yMax(), own.yMax() + 0.01f) << "row " << i;
            for (std::size_t j = 0; j < g.lines.size(); ++j) {
                // A badge is compared with the cells of other rows only.
                if (j == i) continue;
                for (const Cell* cell : g.lines[j]->cells)
                    EXPECT_FALSE(overlap(
                        badge, cell->node().GetComponent<engine::RectTransform>()->canvasRect()))
                        << "badge of row " << i << " on row " << j;
            }
        }
        g.node().Destroy();
        engine::Frame::Flush();
    }
}

TEST_F(WordRegionLayoutTest, HintPriceFollowsTheWheelWhenItHasThreeToSevenLetters) {
    // From three to seven letters the price is 30 less 3 per letter: 3 gives 21, 5 gives 15 and 7
    // gives 9. Outside that range the 40 set beforehand stays.
    const std::vector<std::pair<int, int>> cases = {{3, 21}, {5, 15}, {7, 9}, {2, 40}, {8, 40}};
    for (auto [letters, price] : cases) {
        WordRegion& g = MakeGrid(600, 400);
        // The starting price and the wheel must be in place before Load, which settles the price.
        g.hintCost = 40;
        Pan& wheel = root->AddChild("Wheel").AddComponent<Pan>();
        wheel.numLetters = letters;
        g.wheel = &wheel;
        g.Load(LevelOf({3, 3, 4}));
        EXPECT_EQ(g.hintCost, price) << letters << " letters";
        g.node().Destroy();
        // The wheel hangs from the root and not from the grid, so it has to be destroyed
        // separately.
        wheel.node().Destroy();
        engine::Frame::Flush();
    }
}

}  // namespace
