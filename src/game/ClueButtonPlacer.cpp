/*
 * Places the clue buttons once, on the first late update that finds a grid with rows. It collects
 * the rows' canvas rectangles, lets ClueButtonLayout::Place choose the spots, then turns each spot
 * into offsets for the button and its HitArea. Rows, spots and grid->lines share one index, so
 * their order must stay the same.
 */
#include "game/ClueButtonPlacer.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ClueButtonLayout.h"
#include "game/GridLayout.h"
#include "game/LineWord.h"
#include "game/WordRegion.h"

void ClueButtonPlacer::LateUpdate() {
    if (placed_ || !grid || grid->lines.empty()) return;
    placed_ = true;
    GridLayout shape;
    shape.numCol = grid->numCol;
    shape.numRow = grid->numRow;
    std::vector<ClueButtonLayout::Row> rows;
    // rows.size() is read before the push, so it is the index of the row being added.
    for (const LineWord* row : grid->lines)
        rows.push_back({row->node().GetComponent<engine::RectTransform>()->canvasRect(),
                        shape.ClueOnRight(static_cast<int>(rows.size()))});
    // The grid's own rectangle, which keeps lanes beside its columns for the buttons.
    const engine::Rect area = grid->node().GetComponent<engine::RectTransform>()->canvasRect();
    const auto spots = ClueButtonLayout::Place(rows, area);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        LineWord& row = *grid->lines[i];
        if (!row.hintBTN) continue;
        const engine::Rect& r = rows[i].cells;
        const engine::Vec2 disc = spots[i].disc.center(), hit = spots[i].hit.center();
        // The template centres the button on the row's left edge at mid-height.
        auto* rt = row.hintBTN->GetComponent<engine::RectTransform>();
        rt->SetSize(spots[i].disc.size());
        // Canvas coordinates become offsets from the template's position. For a row 300 wide with
        // the button at its left, the disc's centre is 6 + 17.5 = 23.5 left of r.x, so x is 150 -
        // 23.5 = 126.5; y is 0 at mid-height.
        rt->SetAnchoredPosition(
            {row.lineWidth * 0.5f + disc.x - r.x, disc.y - (r.y + r.height / 2)});
        if (engine::Node* area = row.hintBTN->Find("HitArea")) {
            auto* art = area->GetComponent<engine::RectTransform>();
            art->SetSize(spots[i].hit.size());
            // The tap area is offset from the disc's centre: at a right end, uncut, by 24 - 23.5 =
            // 0.5.
            art->SetAnchoredPosition({hit.x - disc.x, hit.y - disc.y});
        }
    }
}
