/*
 * Turns the answers' lengths into columns, a cell size and a corner for each row. Compute settles
 * the sizes and RowPositions reads them back, so both need the same lengths, width and height.
 * Rows fill a column from top to bottom before the next one starts, and ClueOnRight relies on that
 * same order.
 */
#include "game/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "data/GameLevel.h"

namespace {

// How many lanes the columns keep beside them.
int Lanes(int numCol) {
    return std::max(numCol, 2);
}

}  // namespace

GridLayout GridLayout::Compute(const std::vector<int>& lengths, float width, float height,
                               float lane) {
    GridLayout g;
    g.numWords = static_cast<int>(lengths.size());
    if (g.numWords == 0) return g;
    g.numCol = g.numWords < 5 ? 1 : (g.numWords <= 10 ? 2 : 3);
    // Seven words make two columns of four rows, the second holding three; the float division lets
    // the ceiling round up.
    g.numRow = static_cast<int>(std::ceil(static_cast<float>(g.numWords) / g.numCol));
    // Lanes that would leave the cells less than half the width are dropped.
    g.lane = lane > 0 && Lanes(g.numCol) * lane <= width * 0.5f ? lane : 0;
    const float cellsWidth = width - Lanes(g.numCol) * g.lane;

    // The last row of each column is its widest, the answers being sorted by length.
    int sum = 0;
    for (int k = g.numRow; k <= g.numWords; k += g.numRow) sum += lengths[k - 1];
    // A short last column is missed by the loop: with seven words it adds only the fourth length,
    // and this adds the seventh.
    if (g.numWords % g.numCol != 0) sum += lengths.back();

    if (g.numCol > 1) {
        // The full width measured in cells: columns of 4 and 5 letters take 9 cells, 7 letter gaps
        // and one column gap.
        const float units = sum + CELL_GAP_COEF * (sum - g.numCol) + COL_GAP_COEF * (g.numCol - 1);
        g.cellSize = cellsWidth / units;
        const float byHeight = height / (g.numRow + CELL_GAP_COEF * (g.numRow + 1));
        if (byHeight < g.cellSize) {
            g.cellSize = byHeight;
            // When height sets the size, the spare width is split evenly on both sides; otherwise
            // the columns fill it and the offset stays 0.
            g.startFirstColX = (cellsWidth - units * g.cellSize) * 0.5f;
        }
    } else {
        g.cellSize = height / (g.numRow + CELL_GAP_COEF * (g.numRow - 1) + 0.8f);
        const float byWidth = cellsWidth / (sum + CELL_GAP_COEF * (sum - 1));
        if (byWidth < g.cellSize) {
            g.cellSize = byWidth;
            // Width set the size, so height is left over; the flag makes RowPositions spread the
            // rows over it.
            g.hasLongLine = true;
        }
    }
    return g;
}

float GridLayout::LineWidth(float cellSize, int numLetters) {
    return cellSize * numLetters + cellSize * (numLetters - 1) * CELL_GAP_COEF;
}

std::vector<engine::Vec3> GridLayout::RowPositions(const std::vector<int>& lengths, float width,
                                                   float height) const {
    const int rows = static_cast<int>(lengths.size());
    std::vector<engine::Vec3> out(rows);
    if (rows == 0) return out;

    if (numCol <= 1) {
        float gap, step;
        if (hasLongLine) {
            // Equal gaps, counting those above the first row and below the last.
            gap = (height - cellSize * numRow) / (numRow + 1);
            step = cellSize + gap;
        } else {
            gap = cellSize * 0.4f;
            step = cellSize + cellSize * CELL_GAP_COEF;
        }
        for (int i = 0; i < rows; ++i) {
            const float x = width * 0.5f - LineWidth(cellSize, lengths[i]) * 0.5f;
            // Y grows upwards, so the first answer gets the highest place.
            out[i] = {x, gap + step * (numRow - 1 - i), 0};
        }
        return out;
    }

    std::vector<float> colX(numCol);
    std::vector<int> widest(numCol);
    for (int c = 0; c < numCol; ++c) {
        const int last = std::min(numRow * (c + 1) - 1, rows - 1);
        widest[c] = lengths[last];
        const bool laneLeft = c < numCol - 1;  // the last column's lane is on its right
        colX[c] =
            (c == 0 ? startFirstColX
                    : colX[c - 1] + LineWidth(cellSize, widest[c - 1]) + cellSize * COL_GAP_COEF) +
            (laneLeft ? lane : 0);
    }
    const float gap = (height - cellSize * numRow) / (numRow + 1);
    for (int j = 0; j < rows; ++j) {
        const int c = std::min(j / numRow, numCol - 1);
        const int r = j % numRow;
        // Shifts a shorter row right by one cell size per missing letter: 2 letters in a column of
        // 5 move 3 cells.
        const float x = colX[c] + cellSize * (widest[c] - lengths[j]);
        const float y = cellSize * (numRow - 1 - r) + gap * (numRow - r);
        out[j] = {x, y, 0};
    }
    return out;
}

bool GridLayout::ClueOnRight(int row) const {
    // Also keeps a layout without rows from dividing by zero below.
    if (numCol < 2 || numRow < 1) return false;
    return std::min(row / numRow, numCol - 1) == numCol - 1;
}
