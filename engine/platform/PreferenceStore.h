#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// The engine's key-value preference store: integers and strings under text keys. Values live
// in memory; Save() makes them durable (a no-op for the in-memory store). A key holds one
// value of one type: setting an integer replaces a string of the same key and the reverse,
// and a read of the other type yields the caller's default.
class PreferenceStore {
  public:
    using Value = std::variant<int, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    virtual ~PreferenceStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every key with its stored value, in key order.
    const Entries& All() const { return entries_; }

    // Whether another process (a second copy of the game) holds the durable storage, so that
    // nothing of this run can be saved.
    bool heldElsewhere() const { return heldElsewhere_; }
    // True the first time it is asked while the storage is held elsewhere: the player is told
    // once a run.
    bool ClaimHeldNotice() { return heldElsewhere_ && !std::exchange(heldNoticeClaimed_, true); }

    // Writes the values to durable storage when they changed since the last save.
    // False (and logged) when the write failed; the values stay in memory.
    virtual bool Save() = 0;
    // Saves asked for with RequestSave between HoldSaves and its ReleaseSaves become one save,
    // at the outermost release, and none when nothing asked.
    void HoldSaves() { ++holds_; }
    void ReleaseSaves();
    // Save() now, or at the outermost release while saves are held.
    void RequestSave();
    // The key's pending change alone asks for no save: it is written with the next save that
    // has other changes (bookkeeping no one waits for must not cost a launch a disk write).
    void Defer(std::string_view key);

    // The store the game uses: the file store in Paths::PersistentDataPath(), opened on first use
    // unless one was installed with SetInstance.
    static PreferenceStore& Instance();
    // Starts opening that file store on a thread of its own, for a start with other work to do
    // meanwhile (a window's video); Instance() then takes it, waiting if it is not ready.
    static void OpenAhead();
    static void SetInstance(std::unique_ptr<PreferenceStore> store);
    // For a normal quit: saves the store if one was ever opened (waiting for one opened ahead),
    // never opens one. False when changes were left unsaved.
    static bool SaveInstance();
    static const char* FileName() { return "prefs.sqlite"; }

  protected:
    // What a save has to write: the keys set or deleted since the last successful save, and
    // whether everything before them was dropped.
    bool dirty() const { return cleared_ || !changed_.empty(); }
    // Brings the deferred changes into changed_, for a save that is going to write anyway.
    void IncludeDeferred() { changed_.merge(deferred_); }
    void MarkSaved() {
        changed_.clear();
        deferred_.clear();
        cleared_ = false;
    }

    Entries entries_;
    std::set<std::string, std::less<>> changed_;
    std::set<std::string, std::less<>> deferred_;
    bool cleared_ = false;
    bool heldElsewhere_ = false;

  private:
    bool heldNoticeClaimed_ = false;
    void Changed(std::string_view key);

    int holds_ = 0;
    bool savePending_ = false;
};

}  // namespace engine
