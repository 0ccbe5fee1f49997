/*
 * Scrolls the level list to the place `ind` stands for; `ind` has to be counted before the call,
 * as nothing here works it out.
 */
#include "progress/CenterToObjectLevel.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "progress/LevelButton.h"
#include "progress/ListScroll.h"

void CenterToObjectLevel::scrolltoindex() {
    levelObject = node().GetComponentsInChildren<LevelButton>(true);
    const int count = static_cast<int>(levelObject.size());
    if (count == 0) return;
    // Of 20 levels, 5 solved give 0.75 and 20 solved give 0; in the second case the button brought
    // into view is index 19, by the clamp below.
    res = static_cast<float>(count - ind) / static_cast<float>(count);
    std::ostringstream line;
    line << "index: " << ind << "length: " << count << "result: " << res;
    engine::Log::Info(line.str());
    ListScroll* list = scroll ? scroll : node().GetComponent<ListScroll>();
    if (!list) return;
    list->SetVerticalNormalizedPosition(res);
    // The first unsolved level (the last one when all are solved) is shown whole.
    const int first = std::clamp(ind, 0, count - 1);
    list->BringIntoView(levelObject[static_cast<std::size_t>(first)]->node());
}
