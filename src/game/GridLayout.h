#pragma once

#include <vector>

#include "engine/core/Math.h"

// Sizes and places the answer rows inside the grid rectangle (origin at its lower-left corner).
// Kept free of nodes so the arithmetic can be checked on its own.
struct GridLayout {
    int numWords = 0;
    int numCol = 0;
    int numRow = 0;
    float cellSize = 0;
    float startFirstColX = 0;
    bool hasLongLine = false;
    // Room kept clear of cells for the rows' clue buttons: on both sides of one column; left of
    // the first column, right of the last and left of any middle one. 0: the rows fill the grid.
    float lane = 0;

    // lengths: the answers' letter counts in grid order (shortest first).
    static GridLayout Compute(const std::vector<int>& lengths, float width, float height,
                              float lane = 0);
    // Width of a row of numLetters cells with the gaps between them.
    static float LineWidth(float cellSize, int numLetters);
    // Local position (lower-left corner) of every row.
    std::vector<engine::Vec3> RowPositions(const std::vector<int>& lengths, float width,
                                           float height) const;
    // Whether row `row`'s clue button takes its right end: the last column's of two or more,
    // whose free side is the grid's edge; every other row's takes its left end.
    bool ClueOnRight(int row) const;
};
