/*
 * Finds the last pack in the list whose button is interactable, sets a proportional scroll
 * position for it, then has the list bring that pack into view.
 */
#include "progress/CenterToObject.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "progress/ListScroll.h"
#include "progress/WorldItem.h"

void CenterToObject::scrolltoindex() {
    myWorldItemList = node().GetComponentsInChildren<WorldItem>(true);
    const int count = static_cast<int>(myWorldItemList.size());
    for (int i = 0; i < count; ++i) {
        const WorldItem* item = myWorldItemList[static_cast<std::size_t>(i)];
        // Later matches overwrite earlier ones; with no enabled pack `ind` keeps the value it had.
        if (item->button && item->button->interactable()) ind = i;
    }
    if (count == 0) return;
    // Ten packs with `ind` 4 give 0.6; `ind` 0 gives 1.
    res = static_cast<float>(count - ind) / static_cast<float>(count);
    ListScroll* list = scroll ? scroll : node().GetComponent<ListScroll>();
    if (!list) return;
    list->SetVerticalNormalizedPosition(res);
    // The proportional position leaves the last packs of a long list below the viewport.
    if (ind < count) list->BringIntoView(myWorldItemList[static_cast<std::size_t>(ind)]->node());
}
