/*
 * Holds typed values in memory and notes the keys that really changed, leaving the writing to
 * Save. Setters and deletions feed changed_, Defer moves a key on to deferred_, and RequestSave
 * saves at once or, under a hold, when the last hold is released. One store serves the process,
 * opened on first use or ahead of it on a thread.
 */
#include "engine/platform/PreferenceStore.h"

#include <future>
#include <system_error>

#include "engine/platform/Paths.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace engine {
namespace {

struct Slot {
    std::unique_ptr<PreferenceStore> store;
    // The file store opened ahead on a thread of its own, until the store is first wanted.
    std::future<std::unique_ptr<SqlitePreferenceStore>> opening;
};

Slot& Current() {
    static Slot slot;
    return slot;
}

// The store, once any opening under way has finished (the thread's store is then ours).
std::unique_ptr<PreferenceStore>& Settled() {
    Slot& slot = Current();
    if (slot.opening.valid()) {
        // get waits for the thread and leaves the future invalid, so this runs once per opening.
        auto opened = slot.opening.get();
        if (!slot.store) slot.store = std::move(opened);
    }
    return slot.store;
}

std::string FilePath() {
    return Paths::PersistentDataPath() + "/" + PreferenceStore::FileName();
}

}  // namespace

// A value of another type counts as absent: a key holding the string "5", read with a default of
// 3, gives 3.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

// A new change takes the key back out of deferred_, so it is not listed in both sets.
void PreferenceStore::Changed(std::string_view key) {
    if (auto it = deferred_.find(key); it != deferred_.end()) deferred_.erase(it);
    if (!changed_.contains(key)) changed_.emplace(key);
}

void PreferenceStore::Defer(std::string_view key) {
    auto it = changed_.find(key);
    if (it == changed_.end()) return;
    deferred_.insert(changed_.extract(it));
}

// Setting the value already held marks nothing, and a deferred key stays deferred. A value of
// another type is replaced and marked.
void PreferenceStore::SetInt(std::string_view key, int value) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), value);
    else if (const int* old = std::get_if<int>(&it->second); old && *old == value)
        return;
    else
        it->second = value;
    Changed(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::string(value));
    else if (const std::string* old = std::get_if<std::string>(&it->second); old && *old == value)
        return;
    else
        it->second = std::string(value);
    Changed(key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    // The key then stands in changed_ without an entry, which tells a removal from a new value.
    entries_.erase(it);
    Changed(key);
}

void PreferenceStore::DeleteAll() {
    // Keys deleted singly before may still be in changed_, so this return keeps them noted.
    if (entries_.empty()) return;
    entries_.clear();
    changed_.clear();
    deferred_.clear();
    cleared_ = true;
}

void PreferenceStore::ReleaseSaves() {
    // With two holds, the first release only counts down to 1; the second reaches 0 and saves
    // once, however many requests came. A release without a hold does nothing.
    if (holds_ == 0 || --holds_ > 0 || !savePending_) return;
    savePending_ = false;
    Save();
}

void PreferenceStore::RequestSave() {
    if (holds_ > 0) {
        savePending_ = true;
        return;
    }
    Save();
}

PreferenceStore& PreferenceStore::Instance() {
    auto& store = Settled();
    if (!store) store = SqlitePreferenceStore::Open(FilePath());
    return *store;
}

void PreferenceStore::OpenAhead() {
    Slot& slot = Current();
    if (slot.store || slot.opening.valid()) return;
    try {
        // The path is read on the calling thread, so the data folder must be set before. Without
        // launch::async the work could be put off until get.
        slot.opening = std::async(
            std::launch::async, [path = FilePath()] { return SqlitePreferenceStore::Open(path); });
    } catch (const std::system_error&) {
        // No thread to be had: the store opens when first wanted, as it would have.
    }
}

void PreferenceStore::SetInstance(std::unique_ptr<PreferenceStore> store) {
    // An opening under way is waited for, then its store is replaced.
    Settled() = std::move(store);
}

bool PreferenceStore::SaveInstance() {
    auto& store = Settled();
    // Having no store counts as success, and none is opened just to save it.
    return !store || store->Save();
}

}  // namespace engine
