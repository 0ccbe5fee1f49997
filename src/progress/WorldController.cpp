/*
 * Works out how far the player has got in the chosen group and shows it on the pack list. Awake
 * stores the furthest sub-world in a static that the pack buttons share; Start then launches the
 * coroutine in which those buttons read it, so the value has to be in place first. Once the
 * buttons are marked, the chosen group's list is scrolled.
 */
#include "progress/WorldController.h"

#include "common/GroupProgress.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "progress/CenterToObject.h"
#include "progress/WorldItem.h"

namespace PC = PrefCatalog;

std::optional<int> WorldController::UnlockedSubWorldOf(int group) {
    return GroupProgress::FurthestSubWorld(group);
}

std::optional<int> WorldController::UnlockedLevelOf(int group) {
    return GroupProgress::FurthestLevel(group);
}

void WorldController::Awake() {
    // For a group without a result the shared value keeps what it held before.
    if (auto sub = UnlockedSubWorldOf(PC::GetInt(PC::activeWorld)))
        WorldItem::unlockedSubWorld = *sub;
}

void WorldController::Start() {
    BaseController::Start();
    PC::SetInt(PC::ShowMode, 1);
    const int active = PC::GetInt(PC::activeWorld);
    if (active >= 0 && active < GroupProgress::kGroups) {
        const bool reached = GroupProgress::Reached(active);
        if (unreachedNotice) unreachedNotice->SetActive(!reached);
        // An unreached group has its list hidden, leaving the notice in its place.
        if (!reached && static_cast<std::size_t>(active) < CTObject.size() && CTObject[active])
            CTObject[static_cast<std::size_t>(active)]->node().SetActive(false);
    }
    StartRoutine(docalculate());
    engine::Log::Info("unlockSub: " + std::to_string(WorldItem::unlockedSubWorld));
}

engine::Routine WorldController::docalculate() {
    for (WorldItem* item : arrayWorldItem) {
        item->Calulate();
        // The wait hands control back after each button, so the marking is spread over frames, and
        // the scroll below starts only after the last one.
        co_await engine::Wait(0.0001f);
    }
    const int active = PC::GetInt(PC::activeWorld);
    if (active >= 0 && active < static_cast<int>(CTObject.size()) &&
        CTObject[static_cast<std::size_t>(active)])
        CTObject[static_cast<std::size_t>(active)]->scrolltoindex();
}
