#pragma once

#include <vector>

#include "engine/core/Rect.h"

// Where the rows' clue buttons go on the answer grid: beside their row, at its left or right end
// and at its mid-height, each with a tap area of at least kHitSide either way that lies over no
// row and no other button's tap area and stays inside the grid. Rectangles in canvas units, y up.
namespace ClueButtonLayout {

inline constexpr float kDisc = 35;     // the button as the row template makes it
inline constexpr float kHitSide = 48;  // the least tap area, either way: a thumb's width
inline constexpr float kHitTall = 64;  // as tall as this where its row is
inline constexpr float kMargin = 6;    // between a button and its row
// The room the grid keeps beside its columns (GridLayout::lane): one tap area wide.
inline constexpr float kLane = kHitSide;

struct Row {
    engine::Rect cells;
    bool right = false;  // the button goes at the row's right end (else its left)
};

struct Spot {
    engine::Rect disc;
    engine::Rect hit;
};

// One spot per row, in order: at the row's own end where its tap area is free there (inside
// `area`, over no row and no tap area given out before), else at the other end; a row free at
// neither keeps its own end, its tap area cut back to the free space around the button.
std::vector<Spot> Place(const std::vector<Row>& rows, const engine::Rect& area);

bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace ClueButtonLayout
