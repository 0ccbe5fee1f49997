/*
 * Gives the game named access to its stored progress, with each getter and setter pair sharing a
 * name and differing by the argument. Single values go through their catalogue entry, which
 * supplies the layer, default and range. Word lists and letter orders go through
 * CryptoPlayerPrefsX under keys composed from the level's address or a set number. Two reads do
 * more than fetch: GetLetterOrder checks the list before handing it out, and GetExtraWords_daily
 * may first move words over from the shared list.
 */
#include "common/Prefs.h"

#include <algorithm>

#include "engine/core/Log.h"

#include "common/CPlayerPrefs.h"
#include "common/CryptoPlayerPrefsX.h"
#include "common/PrefCatalog.h"

namespace C = PrefCatalog;

int Prefs::currentWorld() {
    return C::GetInt(C::current_world);
}
void Prefs::currentWorld(int value) {
    C::SetInt(C::current_world, value);
}
int Prefs::currentSubWorld() {
    return C::GetInt(C::current_sub_world);
}
void Prefs::currentSubWorld(int value) {
    C::SetInt(C::current_sub_world, value);
}
int Prefs::currentLevel() {
    return C::GetInt(C::current_level);
}
void Prefs::currentLevel(int value) {
    C::SetInt(C::current_level, value);
}
int Prefs::unlockedWorld() {
    return C::GetInt(C::unlocked_world);
}
void Prefs::unlockedWorld(int value) {
    C::SetInt(C::unlocked_world, value);
}
int Prefs::unlockedSubWorld() {
    return C::GetInt(C::unlocked_sub_world);
}
void Prefs::unlockedSubWorld(int value) {
    C::SetInt(C::unlocked_sub_world, value);
}
int Prefs::unlockedLevel() {
    return C::GetInt(C::unlocked_level);
}
void Prefs::unlockedLevel(int value) {
    C::SetInt(C::unlocked_level, value);
}
int Prefs::extraProgress() {
    return C::GetInt(C::extra_progress);
}
void Prefs::extraProgress(int value) {
    C::SetInt(C::extra_progress, value);
}
int Prefs::extraTarget() {
    return C::GetInt(C::extra_target);
}
void Prefs::extraTarget(int value) {
    C::SetInt(C::extra_target, value);
}
int Prefs::totalExtraAdded() {
    return C::GetInt(C::total_extra_added);
}
void Prefs::totalExtraAdded(int value) {
    C::SetInt(C::total_extra_added, value);
}
std::string Prefs::currentSubWorldName() {
    return C::GetString(C::current_subworld_name);
}
void Prefs::currentSubWorldName(std::string_view value) {
    C::SetString(C::current_subworld_name, value);
}

std::vector<int> Prefs::GetPanWordIndexes(int world, int subWorld, int level) {
    return CryptoPlayerPrefsX::GetIntArray(C::Key(C::pan_word_indexes_, world, subWorld, level));
}

// Returns the stored order only if it is a permutation of 0 .. count-1. For count 3, {2, 0, 1}
// passes, while {0, 0, 1} repeats an index and {0, 1, 3} leaves the range. The caller gets an
// empty list both when none is stored and when one is refused.
std::vector<int> Prefs::GetLetterOrder(int world, int subWorld, int level, int count) {
    std::vector<int> order = GetPanWordIndexes(world, subWorld, level);
    // Having no stored order is normal for this method, so it returns before the warning below.
    if (order.empty()) return order;
    // A negative count is raised to 0 for the allocation; the size comparison then fails and the
    // order is refused.
    std::vector<bool> seen(static_cast<size_t>(std::max(count, 0)), false);
    bool valid = static_cast<int>(order.size()) == count;
    for (int i : order) {
        if (!valid) break;
        // The range tests must stand before the lookup in seen, which i indexes. With the length
        // already equal to count, distinct indexes in range cover each letter exactly once.
        valid = i >= 0 && i < count && !seen[static_cast<size_t>(i)];
        if (valid) seen[static_cast<size_t>(i)] = true;
    }
    if (valid) return order;
    engine::Log::Warning("Preference " + C::Key(C::pan_word_indexes_, world, subWorld, level) +
                         " is not an order of the wheel's " + std::to_string(count) +
                         " letters; a new one is drawn");
    return {};
}

void Prefs::SetPanWordIndexes(int world, int subWorld, int level, const std::vector<int>& indexes) {
    CryptoPlayerPrefsX::SetIntArray(C::Key(C::pan_word_indexes_, world, subWorld, level), indexes);
}

std::vector<std::string> Prefs::GetExtraWords(int world, int subWorld, int level) {
    return CryptoPlayerPrefsX::GetStringArray(C::Key(C::extra_words_, world, subWorld, level));
}

void Prefs::SetExtraWords(int world, int subWorld, int level,
                          const std::vector<std::string>& extraWords) {
    // An empty list is not stored, so it leaves an earlier list in place rather than clearing it.
    CryptoPlayerPrefsX::SetStringArray(C::Key(C::extra_words_, world, subWorld, level), extraWords);
}

std::vector<std::string> Prefs::GetExtraWords_RL(int level) {
    // The doubled underscore keeps these keys apart from the campaign's: "extra_words__7" here,
    // "extra_words_0_1_7" there.
    return CryptoPlayerPrefsX::GetStringArray(C::Key(C::extra_words__, level));
}

void Prefs::SetExtraWords_RL(int level, const std::vector<std::string>& extraWords) {
    CryptoPlayerPrefsX::SetStringArray(C::Key(C::extra_words__, level), extraWords);
}

std::vector<std::string> Prefs::GetExtraWords_daily(int wordSet) {
    // The flag is raised on the first read, so the move from the shared list is tried once per
    // store. Without a challenge record, that first read falls through to the challenge's own
    // list.
    if (C::GetInt(C::daily_words_apart) == 0) {
        C::SetInt(C::daily_words_apart, 1);
        // Only the challenge under way has a record; its words are in the shared list (with any
        // of random play on that set: they cannot be told apart).
        if (CPlayerPrefs::HasKey(C::level_progress_daily.name)) {
            const std::vector<std::string> before = GetExtraWords_RL(wordSet);
            // The words are copied, not moved, so random play on the same set keeps its list.
            if (!before.empty()) SetExtraWords_daily(wordSet, before);
            return before;
        }
    }
    return CryptoPlayerPrefsX::GetStringArray(C::Key(C::extra_words_daily_, wordSet));
}

void Prefs::SetExtraWords_daily(int wordSet, const std::vector<std::string>& extraWords) {
    CryptoPlayerPrefsX::SetStringArray(C::Key(C::extra_words_daily_, wordSet), extraWords);
}

int Prefs::GetNumHint(int world, int subWorld, int level) {
    // The entry supplies the layer, default and range, and the composed key names the value: world
    // 1, sub-world 2, level 3 gives "numhint_used_1_2_3".
    return C::GetInt(C::numhint_used_, C::Key(C::numhint_used_, world, subWorld, level));
}

void Prefs::AddToNumHint(int world, int subWorld, int level) {
    // Reads and writes under the same key, so a level with no count yet goes from the default 0 to
    // 1.
    C::SetInt(C::numhint_used_, C::Key(C::numhint_used_, world, subWorld, level),
              GetNumHint(world, subWorld, level) + 1);
}
