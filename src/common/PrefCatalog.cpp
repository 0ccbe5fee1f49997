/*
 * Routes each preference access to the store its catalog entry names: plain entries go straight to
 * the engine store, others through CPlayerPrefs. Integer reads are also checked against the
 * entry's range, and a value outside it is repaired on the spot.
 */
#include "common/PrefCatalog.h"

#include "common/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace PrefCatalog {
namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}
}  // namespace

std::string Key(const PrefKey& pattern, int n) {
    return std::string(pattern.name) + std::to_string(n);
}

// The underscores keep addresses apart: 1, 11, 2 and 11, 1, 2 would otherwise both end in 1112.
// With "level_progress" and 0, 3, 12 the key is "level_progress0_3_12".
std::string Key(const PrefKey& pattern, int world, int subWorld, int level) {
    return std::string(pattern.name) + std::to_string(world) + "_" + std::to_string(subWorld) +
           "_" + std::to_string(level);
}

std::string Key(const PrefKey& pattern, std::string_view suffix) {
    return std::string(pattern.name) + std::string(suffix);
}

int GetInt(const PrefKey& entry) {
    return GetInt(entry, entry.name);
}

int GetInt(const PrefKey& entry, std::string_view key) {
    const int value = entry.layer == PrefLayer::Plain ? Store().GetInt(key, entry.intDefault)
                                                      : CPlayerPrefs::GetInt(key, entry.intDefault);
    // Both bounds are allowed. A current_world of 7 lies outside 0..2, so 0 is stored and
    // returned.
    if (value >= entry.minValue && value <= entry.maxValue) return value;
    // A forged or damaged value must not reach the game (an empty wheel, an overflowing +1):
    // the default replaces it, in the store as well, so it is reported once.
    engine::Log::Warning("Preference " + std::string(key) + " holds " + std::to_string(value) +
                         ", outside " + std::to_string(entry.minValue) + ".." +
                         std::to_string(entry.maxValue) + "; reset to " +
                         std::to_string(entry.intDefault));
    SetInt(entry, key, entry.intDefault);
    return entry.intDefault;
}

void SetInt(const PrefKey& entry, int value) {
    SetInt(entry, entry.name, value);
}

// Writes are not range-checked; a value outside the bounds is caught at the next GetInt. Nothing
// is flushed here either, so saving is up to the caller.
void SetInt(const PrefKey& entry, std::string_view key, int value) {
    if (entry.layer == PrefLayer::Plain)
        Store().SetInt(key, value);
    else
        CPlayerPrefs::SetInt(key, value);
}

// Goes through CPlayerPrefs whatever the entry's layer, so a boolean entry has to be declared
// Enciphered. Any nonzero intDefault means true.
bool GetBool(const PrefKey& entry) {
    return CPlayerPrefs::GetBool(entry.name, entry.intDefault != 0);
}

void SetBool(const PrefKey& entry, bool value) {
    CPlayerPrefs::SetBool(entry.name, value);
}

std::string GetString(const PrefKey& entry) {
    if (entry.layer == PrefLayer::Plain) return Store().GetString(entry.name, entry.textDefault);
    return CPlayerPrefs::GetString(entry.name, entry.textDefault);
}

void SetString(const PrefKey& entry, std::string_view value) {
    if (entry.layer == PrefLayer::Plain)
        Store().SetString(entry.name, value);
    else
        CPlayerPrefs::SetString(entry.name, value);
}

}  // namespace PrefCatalog
