#pragma once

#include <vector>

#include "engine/core/Rect.h"

// Where the rows' clue buttons go on the answer grid: beside their row, clear of every row's
// cells, and with as large a tap area around them as the free space allows (kHitSide square at
// most). Rectangles in canvas units, y up.
namespace ClueButtonLayout {

inline constexpr float kDisc = 35;     // the button as the row template makes it
inline constexpr float kHitSide = 64;  // the tap area aimed at
inline constexpr float kMargin = 6;    // between a button and its row

struct Spot {
    engine::Rect disc;
    engine::Rect hit;
};

// One spot per row, in order, each clear of every row, and one side and size for the whole
// grid: left of every row at mid-height where each row has room there (a column's rows use
// the gap after the column before), else above every row's left end, else below it; the
// largest of three sizes (35, 30, 26 units) at which every row fits. Rows too dense for any
// of these each take the first free spot, or at last their left within `area`, which bounds
// the spots (the screen's margin).
std::vector<Spot> Place(const std::vector<engine::Rect>& rows, const engine::Rect& area);

bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace ClueButtonLayout
