/*
 * Counts the won levels of each pack in the chosen group once, in Start, and keeps the result in
 * packs_. Apply then derives a mark from those counts and from whether the pack's button can be
 * pressed, and recolours the item when the mark changes. Update repeats this each frame, because
 * the buttons may be unlocked after Start has run. Database trouble costs only the counts; the
 * marks still work.
 */
#include "scenes/PackListView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/PrefCatalog.h"
#include "data/DataError.h"
#include "data/DataService.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progress/LevelButton.h"
#include "progress/WorldController.h"
#include "progress/WorldItem.h"
#include "scenes/ListLook.h"

using ListLook::Mark;

// Asks LevelButton::StateOf about each level, so the count follows the same rule as the level
// buttons' own state. An empty list gives 0.
int PackListView::WonLevels(int world, int subWorld, const std::vector<int>& levels, int group,
                            int furthestSubWorld, int furthestLevel) {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](int level) {
        return LevelButton::StateOf(world, subWorld, level, group, furthestSubWorld,
                                    furthestLevel) == LevelButton::State::Solved;
    }));
}

void PackListView::Start() {
    const int group = PrefCatalog::GetInt(PrefCatalog::activeWorld);
    // A group with no stored point counts as standing at 0, 0.
    const int furthestSub = WorldController::UnlockedSubWorldOf(group).value_or(0);
    const int furthestLevel = WorldController::UnlockedLevelOf(group).value_or(0);
    // A stored group outside 0 to 2 shows the packs of group 0, while the furthest point and the
    // won count still use the stored value.
    const int shownGroup = group >= 0 && group <= 2 ? group : 0;
    std::unique_ptr<DataService> db;
    try {
        // Thrown here so that a missing database takes the same path as one that fails to open: a
        // warning, and db stays null.
        if (!database) throw DataError("none given to the list");
        db = std::make_unique<DataService>(*database);
    } catch (const DataError& e) {
        engine::Log::Warning(std::string("Pack list: no level counts: ") + e.what());
    }
    for (WorldItem* item : items) {
        if (!item || item->world != shownGroup) continue;
        Pack pack{item};
        if (db) {
            // Caught for each pack, so one that can't be read keeps a total of 0 and the others
            // are still counted.
            try {
                const std::vector<int> levels =
                    db->Get_level_number(item->world + 1, item->subWorld + 1);
                pack.total = static_cast<int>(levels.size());
                pack.won = WonLevels(item->world, item->subWorld, levels, group, furthestSub,
                                     furthestLevel);
            } catch (const DataError& e) {
                engine::Log::Warning(std::string("Pack list: ") + e.what());
            }
        }
        if (item->processText && pack.total > 0)
            item->processText->SetText(std::to_string(pack.won) + "/" + std::to_string(pack.total));
        packs_.push_back(pack);
    }
    for (Pack& pack : packs_) Apply(pack);
}

void PackListView::Update() {
    for (Pack& pack : packs_) Apply(pack);
}

void PackListView::Apply(Pack& pack) {
    WorldItem& item = *pack.item;
    const bool reached = !item.button || item.button->interactable();
    // An item without a button counts as reached. With 8 of 8 won the mark is Solved, with 3 of 8
    // Current; a total of 0 can't be Solved, since nothing is known about its levels.
    const Mark mark = !reached                                   ? Mark::Locked
                      : pack.total > 0 && pack.won >= pack.total ? Mark::Solved
                                                                 : Mark::Current;
    // Keeps the call in every frame cheap. The first call always gets past this, as shown starts
    // at -1 and no mark has that value. The bar below is also set only on a change of mark, which
    // is enough because the counts stay fixed after Start.
    if (pack.shown == static_cast<int>(mark)) return;
    pack.shown = static_cast<int>(mark);
    const ListLook::Colors c = ListLook::ColorsOf(mark);
    engine::Node& n = item.node();
    if (auto* plate = n.GetComponent<engine::Image>()) plate->SetColor(c.plate);
    if (item.subWorldName) item.subWorldName->SetColor(c.text);
    if (item.processText) item.processText->SetColor(c.text);
    if (engine::Node* badge = n.Find("State")) ListLook::ShowMark(*badge, mark);
    if (engine::Node* bar = n.Find("Progress/Fill")) {
        // 3 of 8 gives 0.375, so a track 240 wide gets a fill of 90. The test on total avoids
        // dividing by zero.
        const float part = pack.total > 0 ? static_cast<float>(pack.won) / pack.total : 0;
        auto* rt = bar->GetComponent<engine::RectTransform>();
        const float full = bar->parent()->GetComponent<engine::RectTransform>()->size().x;
        rt->SetSize({full * part, rt->size().y});
        bar->SetActive(part > 0);
        bar->GetComponent<engine::Image>()->SetColor(c.text);
        bar->parent()->GetComponent<engine::Image>()->SetColor(c.text.WithAlpha(0.25f));
    }
}
