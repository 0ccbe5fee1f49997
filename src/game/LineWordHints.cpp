#include <algorithm>

#include "game/Cell.h"
#include "game/LineWord.h"
#include "game/RevealCounters.h"
#include "game/WordRegion.h"

namespace {

bool AllShown(const std::vector<Cell*>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const Cell* c) { return c->isShown; });
}

}  // namespace

void LineWord::ShowHint() {
    RevealCounters::TotalCells = static_cast<int>(cells.size());
    WordRegion::Answer = answer;
    auto hidden =
        std::find_if(cells.begin(), cells.end(), [](const Cell* c) { return !c->isShown; });
    if (hidden == cells.end()) return;
    (*hidden)->ShowHint();
    ++track_cells_count;
    if (!isShown && AllShown(cells)) Found();
}

void LineWord::ShowHint_Madrik(Cell& cell) {
    RevealCounters::TotalCells = static_cast<int>(cells.size());
    WordRegion::Answer = answer;
    if (cell.isShown) return;
    cell.ShowHint();
    ++track_cells_count;
    // Counted from the cells themselves: a count off by a restored record must not leave a
    // fully revealed row unfinished.
    if (!isShown && AllShown(cells)) Found();
}
