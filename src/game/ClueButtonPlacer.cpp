#include "game/ClueButtonPlacer.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ClueButtonLayout.h"
#include "game/LineWord.h"
#include "game/WordRegion.h"

void ClueButtonPlacer::LateUpdate() {
    if (placed_ || !grid || grid->lines.empty()) return;
    placed_ = true;
    std::vector<engine::Rect> rows;
    for (const LineWord* row : grid->lines)
        rows.push_back(row->node().GetComponent<engine::RectTransform>()->canvasRect());
    const engine::Rect g = grid->node().GetComponent<engine::RectTransform>()->canvasRect();
    // The screen's side margins, a little below the grid and less above it (the top bar).
    const engine::Rect area{4, g.y - 12, engine::Canvas::kReferenceWidth - 8, g.height + 36};
    const auto spots = ClueButtonLayout::Place(rows, area);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        LineWord& row = *grid->lines[i];
        if (!row.hintBTN) continue;
        const engine::Rect& r = rows[i];
        const engine::Vec2 disc = spots[i].disc.center(), hit = spots[i].hit.center();
        // The template centres the button on the row's left edge at mid-height.
        auto* rt = row.hintBTN->GetComponent<engine::RectTransform>();
        rt->SetSize(spots[i].disc.size());
        rt->SetAnchoredPosition(
            {row.lineWidth * 0.5f + disc.x - r.x, disc.y - (r.y + r.height / 2)});
        if (engine::Node* area = row.hintBTN->Find("HitArea")) {
            auto* art = area->GetComponent<engine::RectTransform>();
            art->SetSize(spots[i].hit.size());
            art->SetAnchoredPosition({hit.x - disc.x, hit.y - disc.y});
        }
    }
}
