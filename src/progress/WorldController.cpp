#include "progress/WorldController.h"

#include "engine/core/Log.h"
#include "progress/CenterToObject.h"
#include "progress/PrefCatalog.h"
#include "progress/Prefs.h"
#include "progress/WorldItem.h"

namespace PC = PrefCatalog;

std::optional<int> WorldController::UnlockedSubWorldOf(int group) {
    switch (group) {
        case 0:
            return Prefs::unlockedSubWorld();
        case 1:
            return PC::GetInt(PC::MediumSub);
        case 2:
            return PC::GetInt(PC::HighSub);
        default:
            return std::nullopt;
    }
}

std::optional<int> WorldController::UnlockedLevelOf(int group) {
    switch (group) {
        case 0:
            return Prefs::unlockedLevel();
        case 1:
            return PC::GetInt(PC::MediumLevels);
        case 2:
            return PC::GetInt(PC::HighLevels);
        default:
            return std::nullopt;
    }
}

void WorldController::Awake() {
    if (auto sub = UnlockedSubWorldOf(PC::GetInt(PC::activeWorld)))
        WorldItem::unlockedSubWorld = *sub;
}

void WorldController::Start() {
    BaseController::Start();
    PC::SetInt(PC::ShowMode, 1);
    StartRoutine(docalculate());
    engine::Log::Info("unlockSub: " + std::to_string(WorldItem::unlockedSubWorld));
}

engine::Routine WorldController::docalculate() {
    for (WorldItem* item : arrayWorldItem) {
        item->Calulate();
        co_await engine::Wait(0.0001f);
    }
    const int active = PC::GetInt(PC::activeWorld);
    if (active >= 0 && active < static_cast<int>(CTObject.size()) &&
        CTObject[static_cast<std::size_t>(active)])
        CTObject[static_cast<std::size_t>(active)]->scrolltoindex();
}
