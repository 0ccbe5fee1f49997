#pragma once

#include <vector>

#include "engine/ui/Rect.h"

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

// One spot per row, in order, each kMargin clear of every row. A single column tries left of
// the row first, then above and below its left end; columns try above and below first, so the
// buttons stay out of the gap between columns. Where rows are too dense for the first choice
// of every row, all buttons of the grid shrink a step (30, then 26 units, 3 from the rows). `area` bounds the spots (the screen's margin).
std::vector<Spot> Place(const std::vector<engine::Rect>& rows, bool columns,
                        const engine::Rect& area);

bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace ClueButtonLayout
