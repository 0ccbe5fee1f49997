#include <algorithm>

#include "engine/core/Log.h"
#include "game/Cell.h"
#include "game/LineWord.h"
#include "game/RevealCounters.h"

namespace {

bool AllShown(const std::vector<Cell*>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const Cell* c) { return c->isShown; });
}

}  // namespace

void LineWord::ShowHint() {
    RevealCounters::TotalCells = static_cast<int>(cells.size());
    auto hidden =
        std::find_if(cells.begin(), cells.end(), [](const Cell* c) { return !c->isShown; });
    if (hidden == cells.end()) return;
    (*hidden)->ShowHint();
    Hinted();
}

void LineWord::ShowHint_Madrik(Cell& cell) {
    RevealCounters::TotalCells = static_cast<int>(cells.size());
    if (cell.isShown) return;
    cell.ShowHint();
    Hinted();
}

void LineWord::Hinted() {
    ++track_cells_count;
    // Counted from the cells themselves: a count off by a restored record must not leave a
    // fully revealed row unfinished.
    if (isShown || !AllShown(cells)) return;
    isShown = true;
    ReduceCellSize(true);
    engine::Log::Info("Here reduce size");
}
