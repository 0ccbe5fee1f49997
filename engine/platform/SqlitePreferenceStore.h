#pragma once

#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"

struct sqlite3;

namespace engine {

// The preference store kept in an unkeyed SQLite file. Each save writes the keys changed since
// the last one in one transaction through a synchronous write-ahead log, so a crash or power
// cut at any moment leaves the previous or the new state. A file that cannot be read is logged,
// copied aside and replaced by an empty store; one that can be read but not written gives its
// values to a store that keeps changes in memory.
class SqlitePreferenceStore : public PreferenceStore {
  public:
    // Never fails: when the file cannot be opened at all the store works in memory and every
    // save reports the failure.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool Save() override;
    const std::string& path() const { return path_; }
    // Where the damaged file found at open was copied; empty when there was none.
    const std::string& damagedCopy() const { return damagedCopy_; }

    // Only Open makes stores; the key keeps the constructor out of other hands.
    class OpenKey {
        friend class SqlitePreferenceStore;
        OpenKey() = default;
    };
    SqlitePreferenceStore(OpenKey, std::string path);

  private:
    bool Load(std::string& reason);
    // The file's values without writing to it or beside it; the store stays without a file.
    bool ReadAsItStands(std::string& reason);
    bool ReadEntries(std::string& reason);
    bool Create();
    bool SetAside(const std::string& reason, const char* then = "starting with empty preferences");
    void Close();
    // Holds the file at the path for this process (a lock of its own, apart from the library's,
    // taken without writing): false when another process, a second copy of the game, holds it.
    bool Hold();
    void Release();
    // The file the connection has open, to tell when the path no longer leads to it.
    void RememberFile();
    bool StillAtPath() const;

    struct FileId {
        unsigned long long device = 0, inode = 0;
        bool operator==(const FileId&) const = default;
    };

    std::string path_;
    std::string damagedCopy_;
    sqlite3* db_ = nullptr;
    int held_ = -1;  // descriptor of the held file
    FileId file_;
};

}  // namespace engine
