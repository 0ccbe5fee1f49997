/*
 * Tracks how far the player has come in each difficulty group. Group 0 is read from the unlocked
 * address; groups 1 and 2 have a level key and a sub-world key, chosen by KeysOf. RecordWin
 * advances the group just played and may start the next one, writing both keys together through
 * Set.
 */
#include "common/GroupProgress.h"

#include <algorithm>

#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "engine/core/Log.h"

namespace PC = PrefCatalog;

namespace {

struct Keys {
    const PrefKey* level;
    const PrefKey* sub;
};

std::optional<Keys> KeysOf(int group) {
    if (group == 1) return Keys{&PC::MediumLevels, &PC::MediumSub};
    if (group == 2) return Keys{&PC::HighLevels, &PC::HighSub};
    return std::nullopt;
}

// The unlocked address stands in for a reached group that has no keys yet.
bool FromUnlocked(int group, const Keys& keys) {
    // The level key alone decides for level and sub-world, so both come from the same source.
    return PC::GetInt(*keys.level) <= 0 && Prefs::unlockedWorld() >= group;
}

}  // namespace

std::optional<int> GroupProgress::FurthestLevel(int group) {
    if (group == 0) return Prefs::unlockedLevel();
    const auto keys = KeysOf(group);
    if (!keys) return std::nullopt;
    return FromUnlocked(group, *keys) ? Prefs::unlockedLevel() : PC::GetInt(*keys->level);
}

std::optional<int> GroupProgress::FurthestSubWorld(int group) {
    if (group == 0) return Prefs::unlockedSubWorld();
    const auto keys = KeysOf(group);
    if (!keys) return std::nullopt;
    return FromUnlocked(group, *keys) ? Prefs::unlockedSubWorld() : PC::GetInt(*keys->sub);
}

bool GroupProgress::Reached(int group) {
    if (group == 0) return true;
    return FurthestLevel(group).value_or(0) > 0;
}

void GroupProgress::Set(int group, int subWorld, int level) {
    const auto keys = KeysOf(group);
    if (!keys) return;
    PC::SetInt(*keys->level, level);
    PC::SetInt(*keys->sub, subWorld);
}

void GroupProgress::RecordWin(const Win& win) {
    // Group 0's frontier is the unlocked address, which the win dialog moves itself.
    if (KeysOf(win.world) && win.atFrontier) {
        int sub = FurthestSubWorld(win.world).value_or(win.subWorld);
        // Winning level 30 at the end of sub-world 4 with 4 stored gives sub-world 5, level 31. A
        // stored sub-world already beyond 4 is kept, so it never moves back here.
        if (win.packEnd && sub <= win.subWorld) sub = win.subWorld + 1;
        Set(win.world, sub, win.level + 1);
    }
    const auto next = KeysOf(win.nextWorld);
    // Compares the stored key, not FurthestLevel: the unlocked address standing in there could
    // already equal nextLevel, and the group's own keys would never be started.
    if (win.nextWorld > win.world && next && PC::GetInt(*next->level) < win.nextLevel) {
        Set(win.nextWorld, win.nextSubWorld, win.nextLevel);
        engine::Log::Info("Group " + std::to_string(win.nextWorld) + " reached at level " +
                          std::to_string(win.nextLevel));
    }
}
