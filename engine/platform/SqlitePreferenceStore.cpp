#include "engine/platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PrivateFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Prepared statement owned for one scope.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // sqlite3_exec can fail without a message, so the general text for the code steps in. On
    // success error is left untouched.
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Write-ahead log, synced at each commit: a save is one append and one fsync, and the commit
// point is the synced log record. The process keeps the file to itself (no shared-memory index,
// and a second copy of the game cannot write the store under it); locking mode comes first so
// the log never needs one.
constexpr const char* kPragmas =
    "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
// A new file holds nothing to lose before its first save: it is laid out without syncs, then one
// checkpoint puts it on the disk whole (a log left beside an empty database would be thrown
// away, saves and all).
constexpr const char* kCreatePragmas =
    "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;";
constexpr const char* kSettle = "PRAGMA synchronous=FULL; PRAGMA wal_checkpoint(TRUNCATE);";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";

// The file is the player's to edit: nothing stored in it may run. Triggers are switched off (a
// forged one would otherwise rewrite other keys at every save), and where the library offers
// them, defensive mode and an untrusted schema keep out the rest (schema writes, functions in
// views and indexes).
void Distrust(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
#ifdef SQLITE_DBCONFIG_DEFENSIVE
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
#endif
#ifdef SQLITE_DBCONFIG_TRUSTED_SCHEMA
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
#endif
#ifdef SQLITE_DBCONFIG_ENABLE_VIEW
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
#endif
}

// The library's files (the store, its log and journal) are opened through this layer over the
// system's own: a link planted at any of their names is refused, never written through. This
// library predates its own no-follow flag.
int OpenRefusingLinks(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                      int* outFlags) {
    auto* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
    if (name && PrivateFile::IsLink(name)) {
        Log::Error(std::string("Preference file ") + name + " is a link; not followed");
        // The library closes what it opened only when the open succeeded.
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return system->xOpen(system, name, file, flags, outFlags);
}

const char* NoLinksVfs() {
    static const char* name = [] {
        static sqlite3_vfs vfs;
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        if (!system) return static_cast<const char*>(nullptr);
        vfs = *system;
        vfs.zName = "harf-no-links";
        vfs.pAppData = system;
        vfs.xOpen = OpenRefusingLinks;
        vfs.pNext = nullptr;
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
    }();
    return name;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(OpenKey, std::string path) : path_(std::move(path)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
    Release();
}

void SqlitePreferenceStore::Release() {
    if (held_ >= 0) ::close(held_);
    held_ = -1;
}

bool SqlitePreferenceStore::Hold() {
    Release();
    held_ = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // The library locks only around its transactions; a run that has not saved yet would leave
    // the file free for a second copy to play on.
    if (held_ < 0 || ::flock(held_, LOCK_EX | LOCK_NB) == 0) return true;
    const bool elsewhere = errno == EWOULDBLOCK;
    ::close(held_);
    held_ = -1;
    return !elsewhere;
}

void SqlitePreferenceStore::Close() {
    // A failed open usually still gives a handle that must be closed. sqlite3_close refuses while
    // statements are open, so each Statement has to leave its scope first.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path) {
    auto store = std::make_unique<SqlitePreferenceStore>(OpenKey{}, path);
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (std::string error;
        !parent.empty() && !PrivateFile::MakeFolder(parent.string(), error, true))
        Log::Error("Preference folder: " + error);

    // Links planted at the log's or the journal's name would carry the saves outside the data
    // folder: taken away (the links only; what they lead to is left alone).
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        if (!PrivateFile::IsLink(path + suffix)) continue;
        Log::Error("Preference file " + path + suffix + " is a link; removed, not followed");
        fs::remove(path + suffix, ec);
    }
    // Anything but a file at the name (a pipe, a device, a folder, a link) is set aside like a
    // damaged file: opening a pipe would wait for ever, and a link would be written through.
    const bool link = PrivateFile::IsLink(path);
    if (link || (fs::exists(path, ec) && !fs::is_regular_file(path, ec))) {
        if (!store->SetAside(link ? "a link" : "not a file")) return store;
    } else if (fs::exists(path, ec) && fs::file_size(path, ec) == 0 && !ec &&
               !fs::exists(path + "-wal", ec)) {
        // Emptied (truncated, or a disk that lost it): nothing to read, but the player is told
        // in the log, and the file is kept as it was found.
        if (!store->SetAside("an empty file")) return store;
    } else if (fs::exists(path, ec) && !store->Hold()) {
        store->heldElsewhere_ = true;
        Log::Error("Preference file " + path +
                   " is held by another copy of the game; preferences are kept in memory only");
        return store;
    } else if (fs::exists(path, ec)) {
        std::string reason;
        if (store->Load(reason)) {
            store->RememberFile();
            return store;
        }
        const int code = store->db_ ? sqlite3_errcode(store->db_) & 0xff : SQLITE_CANTOPEN;
        store->Close();
        store->entries_.clear();
        // A store that ends up in memory holds no file: whoever can write it may.
        store->Release();
        // A file we may not open or that another process holds is not damaged: leave it be.
        switch (code) {
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
            case SQLITE_READONLY:
            case SQLITE_IOERR:
                // Where it cannot be written (a read-only disk or folder) its values are still
                // the player's progress: read as they stand, so the game goes on from them.
                if (std::string why; store->ReadAsItStands(why)) {
                    Log::Error("Preference file " + path + " cannot be written (" + reason +
                               "); its values are read, changes are kept in memory only");
                    return store;
                }
                [[fallthrough]];
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                store->heldElsewhere_ = true;
                [[fallthrough]];
            case SQLITE_NOMEM:
            case SQLITE_FULL:
            case SQLITE_AUTH:
                Log::Error("Preference file " + path + " cannot be read (" + reason +
                           "); preferences are kept in memory only");
                return store;
            default:
                break;
        }
        if (!store->SetAside(reason)) return store;
    }
    store->Create();
    return store;
}

bool SqlitePreferenceStore::Load(std::string& reason) {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, NoLinksVfs()) != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return false;
    }
    Distrust(db_);
    sqlite3_busy_timeout(db_, 2000);
    // The first read also rolls back a save that a crash interrupted.
    if (!Exec(db_, kPragmas, &reason)) return false;
    // An empty file is a valid database that a crash caught before its first save.
    return Exec(db_, kSchema, &reason) && ReadEntries(reason);
}

bool SqlitePreferenceStore::ReadAsItStands(std::string& reason) {
    // Immutable: nothing is written, locked or rolled back, not even a log or an index beside it.
    std::string uri = "file:";
    for (const char c : path_) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[(c >> 4) & 15], kHex[c & 15]};
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    const bool read = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                      NoLinksVfs()) == SQLITE_OK &&
                      (Distrust(db_), ReadEntries(reason));
    if (!read && reason.empty()) reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
    Close();
    if (!read) entries_.clear();
    return read;
}

bool SqlitePreferenceStore::ReadEntries(std::string& reason) {
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok()) {
            reason = sqlite3_errmsg(db_);
            return false;
        }
        if (sqlite3_step(check.get()) != SQLITE_ROW) {
            reason = sqlite3_errmsg(db_);
            return false;
        }
        const auto* text = sqlite3_column_text(check.get(), 0);
        const std::string result = text ? reinterpret_cast<const char*>(text) : "";
        if (result != "ok") {
            reason = "integrity check: " + result;
            return false;
        }
    }
    Statement rows(db_, "SELECT key, value FROM prefs");
    if (!rows.ok()) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* k = sqlite3_column_text(rows.get(), 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k),
                        static_cast<size_t>(sqlite3_column_bytes(rows.get(), 0)));
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(rows.get(), 1);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    Log::Warning("Preference " + key + " skipped: integer out of range");
                    continue;
                }
                entries_.emplace(std::move(key), static_cast<int>(v));
                break;
            }
            case SQLITE_TEXT: {
                const auto* t = sqlite3_column_text(rows.get(), 1);
                entries_.emplace(
                    std::move(key),
                    std::string(reinterpret_cast<const char*>(t),
                                static_cast<size_t>(sqlite3_column_bytes(rows.get(), 1))));
                break;
            }
            default:
                Log::Warning("Preference " + key + " skipped: not an integer or a string");
        }
    }
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    MarkSaved();
    return true;
}

bool SqlitePreferenceStore::Create() {
    std::string error;
    // Laid out under a name of its own and renamed into place once whole: an empty file at the
    // store's name is then never one the game was making, always one that was emptied.
    const std::string fresh = path_ + ".new";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) fs::remove(fresh + suffix, ec);
    // Made owner-only before the library sees it; its log and journal take the same rights.
    const int fd = PrivateFile::OpenForWriting(fresh, O_CREAT | O_EXCL);
    if (fd >= 0) ::close(fd);
    if (fd < 0) {
        error = std::string("cannot make ") + fresh + ": " + std::strerror(errno);
    } else if (sqlite3_open_v2(fresh.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               NoLinksVfs()) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
    } else if ((Distrust(db_), sqlite3_busy_timeout(db_, 2000) == SQLITE_OK) &&
               Exec(db_, kCreatePragmas, &error) && Exec(db_, kSchema, &error) &&
               Exec(db_, kSettle, &error)) {
        Close();
        if (::rename(fresh.c_str(), path_.c_str()) != 0) {
            error = std::string("cannot rename ") + fresh + ": " + std::strerror(errno);
        } else if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, NoLinksVfs()) !=
                   SQLITE_OK) {
            error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        } else if ((Distrust(db_), sqlite3_busy_timeout(db_, 2000) == SQLITE_OK) &&
                   Exec(db_, kPragmas, &error)) {
            Hold();
            RememberFile();
            return true;
        }
    }
    Log::Error("Preference file " + path_ + " cannot be created: " + error +
               "; preferences are kept in memory only");
    Close();
    fs::remove(fresh, ec);
    return false;
}

bool SqlitePreferenceStore::SetAside(const std::string& reason, const char* then) {
    std::error_code ec;
    std::string aside = path_ + ".damaged";
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    // Moving needs no space; a copy is the fallback across devices or odd file systems.
    const auto move = [&ec](const std::string& from, const std::string& to) {
        fs::rename(from, to, ec);
        if (!ec) return true;
        return fs::copy_file(from, to, ec) && fs::remove(from, ec);
    };
    if (!move(path_, aside)) {
        Log::Error("Preference file " + path_ + " is damaged (" + reason +
                   ") and cannot be set aside; preferences are kept in memory only");
        return false;
    }
    // The journals belong to the damaged file: keep them with the copy, never replay them on the
    // new one.
    for (const char* suffix : {"-journal", "-wal"}) {
        const std::string journal = path_ + suffix;
        if (fs::exists(journal, ec) && !move(journal, aside + suffix)) fs::remove(journal, ec);
    }
    fs::remove(path_ + "-shm", ec);
    damagedCopy_ = aside;
    Log::Error("Preference file " + path_ + " is damaged (" + reason + "); kept a copy as " +
               aside + "; " + then);
    return true;
}

void SqlitePreferenceStore::RememberFile() {
    struct stat st {};
    file_ = ::stat(path_.c_str(), &st) == 0 ? FileId{st.st_dev, st.st_ino} : FileId{};
}

bool SqlitePreferenceStore::StillAtPath() const {
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0 && FileId{st.st_dev, st.st_ino} == file_;
}

bool SqlitePreferenceStore::Save() {
    if (!dirty()) return true;
    IncludeDeferred();
    // A file taken away while the game runs (a cleaning tool, the data folder moved or removed)
    // would keep every later save on a file no one can open again, each reported as done. The
    // store holds every value, so a new file gets them all.
    if (db_ && !StillAtPath()) {
        Log::Error("Preference file " + path_ +
                   " was removed or replaced while the game ran; writing it again");
        Close();
        std::error_code ec;
        std::string error;
        if (const fs::path parent = fs::path(path_).parent_path(); !parent.empty())
            PrivateFile::MakeFolder(parent.string(), error, true);
        // Whatever now stands at the name is kept, never written into.
        if (fs::symlink_status(path_, ec).type() != fs::file_type::not_found)
            SetAside("replaced while the game ran", "the game's values are written in its place");
        if (Create())
            for (const auto& entry : entries_) changed_.emplace(entry.first);
    }
    if (!db_) {
        Log::Error("Preferences not saved: no preference file");
        return false;
    }
    std::string error;
    if (!Exec(db_, "BEGIN IMMEDIATE", &error)) {
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    // Only what changed is written, so a save costs the same however large the store grows.
    bool ok = !cleared_ || Exec(db_, "DELETE FROM prefs", &error);
    if (ok) {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?");
        ok = upsert.ok() && remove.ok();
        for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) {
            const auto it = entries_.find(*key);
            sqlite3_stmt* s = it == entries_.end() ? remove.get() : upsert.get();
            sqlite3_bind_text(s, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            if (it != entries_.end()) {
                if (const int* i = std::get_if<int>(&it->second)) {
                    sqlite3_bind_int(s, 2, *i);
                } else {
                    const auto& text = std::get<std::string>(it->second);
                    sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()),
                                      SQLITE_STATIC);
                }
            }
            ok = sqlite3_step(s) == SQLITE_DONE;
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        if (!ok) error = sqlite3_errmsg(db_);
    }
    if (ok) ok = Exec(db_, "COMMIT", &error);
    if (!ok) {
        Exec(db_, "ROLLBACK");
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    MarkSaved();
    return true;
}

}  // namespace engine
