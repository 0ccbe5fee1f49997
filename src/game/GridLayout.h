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

    // lengths: the answers' letter counts in grid order (shortest first).
    static GridLayout Compute(const std::vector<int>& lengths, float width, float height);
    // Width of a row of numLetters cells with the gaps between them.
    static float LineWidth(float cellSize, int numLetters);
    // Local position (lower-left corner) of every row.
    std::vector<engine::Vec3> RowPositions(const std::vector<int>& lengths, float width,
                                           float height) const;
};
