#pragma once

#include <cstddef>

#include "engine/core/Math.h"

// Where the bonus list puts its word chips: rows of kColumns, the first chip of a row on the
// right (as Arabic reads), each kWidth x kHeight, kGap apart. Positions are of a chip's top
// centre, from the list's top centre.
struct ChipGrid {
    static constexpr std::size_t kColumns = 2;
    static constexpr float kWidth = 200, kHeight = 64, kGap = 12;

    static engine::Vec2 Position(std::size_t index) {
        const auto row = static_cast<float>(index / kColumns);
        const auto column = static_cast<float>(index % kColumns);
        const float step = kWidth + kGap;
        const float first = step * static_cast<float>(kColumns - 1) / 2;
        return {first - step * column, -(kHeight + kGap) * row};
    }
    // The list's height for count chips: whole rows, no gap after the last.
    static float Height(std::size_t count) {
        if (count == 0) return 0;
        const auto rows = static_cast<float>((count + kColumns - 1) / kColumns);
        return rows * (kHeight + kGap) - kGap;
    }
};
