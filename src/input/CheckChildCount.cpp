#include "input/CheckChildCount.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "input/WheelCovers.h"

void CheckChildCount::OnEnable() {
    if (LineDrawer) WheelCovers::Cover(*LineDrawer, *this);
    if (ShowEmptyText && Parent) {
        // Entries already queued for destruction are gone as far as the player can tell.
        const auto& kids = Parent->children();
        const bool empty = std::none_of(kids.begin(), kids.end(),
                                        [](const auto& c) { return !c->destroyPending(); });
        ShowEmptyText->SetActive(empty);
    }
}

void CheckChildCount::OnDisable() {
    if (LineDrawer) WheelCovers::Uncover(*LineDrawer, *this);
}
