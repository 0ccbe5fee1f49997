/*
 * Puts the packaged SQLite database into the data folder, opens it with the build's key and
 * answers the game's queries over that one connection. Both constructors run Connect, which either
 * opens the working copy through TryOpen or has Deploy write, check and rename a new one before
 * Open. After that the query methods run a Statement each and pull one field out of its rows
 * through the small helpers at the top, or hand out a query that is walked later. TryOpen reports
 * a failure through its reason text so that the caller can choose between replacing the file and
 * giving up, which goes through Fail.
 */
#include "data/DataService.h"

#include <sqlite3.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>

#include "data/Corpus.h"
#include "data/DataError.h"
#include "data/DatabaseKey.h"
#include "data/GameLevels.h"
#include "data/LevelDatabase.h"
#include "data/PackageDigest.h"
#include "data/RandomLevels.h"
#include "data/RecordMapper.h"
#include "data/Statement.h"
#include "data/WordFold.h"
#include "engine/core/Log.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/PackageReader.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// CREATE would let SQLite make a missing file, so TryOpen checks that a non-empty regular file is
// there before it uses these flags.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;  // 6
static_assert(kOpenFlags == 6);

// Shared by SelectAnswers and SelectValidWords, which read different fields of the same rows. The
// values are bound in the order world, pack, level.
constexpr const char* kSelectLevel =
    "select *from GameLevels where field1 ==? and field2 == ? and field3 == ?";
constexpr const char* kSelectSet = "select *from RandomLevels where field1 ==?";

// Collects one field of each row; no row gives an empty vector. Rows are mapped by column name, so
// the SQL must select the field asked for, or the vector fills with defaults. Repeated values stay
// unless the SQL says distinct, and a query without an order by promises no particular order.
template <class R, class F>
auto EveryRow(Statement statement, F field) {
    std::vector<std::remove_cvref_t<decltype(std::declval<R>().*field)>> values;
    while (statement.Step()) values.push_back(MapRow<R>(statement).*field);
    return values;
}

// Null means that no row matched. A row whose text is empty still gives a value, so callers can
// tell the two apart.
template <class R, class F>
auto FirstOrNull(Statement statement, F field)
    -> std::optional<std::remove_cvref_t<decltype(std::declval<R>().*field)>> {
    if (!statement.Step()) return std::nullopt;
    return MapRow<R>(statement).*field;
}

// Counts by stepping through the result, so a distinct in the SQL decides whether repeated values
// count once or each time.
int CountRows(Statement statement) {
    int rows = 0;
    while (statement.Step()) ++rows;
    return rows;
}

// Logs before throwing, so the message is kept even when a caller swallows the exception. Being
// noreturn, it can end a branch without a return after it.
[[noreturn]] void Fail(const std::string& message) {
    engine::Log::Error(message);
    throw DataError(message);
}

}  // namespace

// The v2 close accepts a connection that still has unfinished statements and frees it once the
// last of them is finalized; the plain close would refuse and leave it open.
void DataService::Connection::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

std::string DataService::WorkingPath(const std::string& DatabaseName) {
    return engine::Paths::PersistentDataPath() + "/" + DatabaseName;
}

// The raw key derived at an earlier launch, kept beside the working copy: deriving costs more
// than the rest of a later launch.
std::string DataService::KeyFile(const std::string& path) {
    return path + "-key";
}

// The digest is fed the same chunks as the file, so it needs no second read of the copy. It is
// filled in after a failure too, when it may cover only part of the package: look at error before
// using it.
DataService::Copied DataService::CopyPackage(const std::string& address, const std::string& path) {
    engine::DurableFile file(path);
    PackageDigest digest;
    std::string error =
        engine::PackageReader::Stream(address, [&](const std::uint8_t* data, std::size_t size) {
            digest.Update(data, size);
            return file.Write(data, size);
        });
    // Finish runs even when the stream failed, and its own error is reported ahead of the
    // stream's.
    const std::string written = file.Finish();
    return {!written.empty() ? written : error, digest.Hex()};
}

DataService::DataService(LevelDatabase& database) : keys_(database.keys()), database_(&database) {
    Connect(database.name());
}

// ownKeys_ is declared before keys_ in the class, so the key object exists by the time the
// reference is bound to it. Swapping the two declarations would bind a null pointer's target.
DataService::DataService(const std::string& DatabaseName)
    : ownKeys_(std::make_unique<DatabaseKey>()), keys_(*ownKeys_) {
    Connect(DatabaseName);
}

void DataService::Connect(const std::string& DatabaseName) {
    const std::string path = WorkingPath(DatabaseName);
    // With the error code, exists does not throw; a path that cannot be examined counts as missing
    // and leads to Deploy.
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        engine::Log::Info("Database not in Persistent path");
        Deploy(DatabaseName, path);
    } else if (std::string reason; !(_connection = TryOpen(path, reason))) {
        // A damaged working copy would fail every start: an intact package replaces it.
        engine::Log::Error(reason);
        engine::Log::Info("Database in the persistent path cannot be opened: replacing it");
        Deploy(DatabaseName, path);
        engine::Log::Info("Database replaced from the package");
    }
    // Still null after either Deploy, because Deploy closes the handle it checked the copy with.
    // Open throws rather than deploying again, so a start replaces the file at most once.
    if (!_connection) Open(path);
}

// Defined here because the header only forward-declares DatabaseKey, and unique_ptr needs the
// complete type to delete it. Members go in reverse order: the connection closes before the keys
// it was opened with.
DataService::~DataService() = default;

// Every failure on the way removes the partial file and throws, and until the rename the old
// working copy is left as it was.
void DataService::Deploy(const std::string& DatabaseName, const std::string& path) {
    const std::string address = engine::Paths::StreamingAssetUrl(DatabaseName);
    // Told apart before anything is written: a package that cannot be read, or is empty.
    engine::PackageReader::Result head = engine::PackageReader::ReadPrefix(address, 1);
    // One byte is enough to tell an unreadable package from an empty one without copying the whole
    // database.
    if (!head.ok()) Fail("Database could not be read from the package (" + head.error + ")");
    if (head.bytes.empty()) Fail("Database in the package is empty: " + address);

    // Only a complete copy that opens may appear under the working name: written aside,
    // flushed to the disk, opened with the key, then renamed into place (over a damaged copy,
    // atomically).
    const std::string partial = path + ".part";
    // The data folder may have gone since the launch made it (moved or removed while the game ran).
    std::error_code ec;
    // A bare file name has no parent folder to create. An error here is not reported at once: if
    // the folder is really missing, writing the partial file fails and gives the message.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        fs::create_directories(folder, ec);
    // A copy already staged by the run's database saves copying the package again. A service with
    // its own connection has no such database and gets nothing here.
    std::optional<Copied> staged =
        database_ ? database_->TakeStaged(partial) : std::optional<Copied>();
    // A staged copy that carries an error is ignored and the package is copied afresh. Either way
    // the digest belongs to the bytes now in the partial file, which Intact relies on.
    const Copied copied = staged && staged->error.empty() ? *staged : CopyPackage(address, partial);
    if (!copied.error.empty()) {
        std::remove(partial.c_str());
        Fail("Database could not be written to " + partial + ": " + copied.error);
    }
    std::string reason;
    // Checked before the copy takes the working name: a package with a damaged page would
    // otherwise be deployed for good, since a working copy that opens is never replaced.
    const auto copy = TryOpen(partial, reason);
    if (!copy || !Intact(copy.get(), address, copied.digest, reason)) {
        std::remove(partial.c_str());
        // The key of a copy that was not deployed must not be found beside the next one.
        keys_.WaitForDerivation();
        DatabaseKey::Forget(KeyFile(path));
        Fail("Database in the package " + address + " cannot be opened; not deployed: " + reason);
    }
    fs::rename(partial, path, ec);
    if (ec) {
        std::remove(partial.c_str());
        Fail("Database could not be moved to " + path + ": " + ec.message());
    }
    engine::Log::Info("Database written");
}

// A shipped digest decides alone, whether it matches or not. Only when there is none, or it is
// empty, does SQLite check the pages itself.
bool DataService::Intact(sqlite3* db, const std::string& address, const std::string& digest,
                         std::string& reason) {
    const engine::PackageReader::Result shipped =
        engine::PackageReader::ReadAll(PackageDigest::FileFor(address));
    if (shipped.ok() && !shipped.bytes.empty()) {
        std::string expected(shipped.bytes.begin(), shipped.bytes.end());
        // Drops the line end a text file usually carries: in "ab12\n" the last other character is
        // at index 3, so erasing starts at 4. For text of blanks only, npos + 1 wraps to 0 and
        // everything goes, which then matches no digest.
        expected.erase(expected.find_last_not_of(" \n\r\t") + 1);
        if (expected == digest) return true;
        reason = "the copy's digest " + digest + " is not the package's " + expected;
        return false;
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) {
        reason = std::string("integrity check: ") + sqlite3_errmsg(db);
        return false;
    }
    // Finalizes the statement on each return below. The column text belongs to the statement, so
    // it is copied into result while check is alive.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw, sqlite3_finalize);
    const int rc = sqlite3_step(raw);
    const auto* text = rc == SQLITE_ROW ? sqlite3_column_text(raw, 0) : nullptr;
    // A sound database answers with the single row "ok". Otherwise the first row describes the
    // first problem, and a step that gives no row leaves the connection's error message instead.
    const std::string result = text ? reinterpret_cast<const char*>(text) : sqlite3_errmsg(db);
    if (result == "ok") return true;
    reason = "integrity check: " + result;
    return false;
}

void DataService::Open(const std::string& path) {
    std::string reason;
    _connection = TryOpen(path, reason);
    if (!_connection) Fail(reason);
}

// Tries the raw key first, then the pass phrase on a new connection. Null always comes with a
// reason; on success reason is left untouched.
std::unique_ptr<sqlite3, DataService::Connection> DataService::TryOpen(const std::string& path,
                                                                       std::string& reason) {
    using Handle = std::unique_ptr<sqlite3, Connection>;
    // A pipe or a device planted at the name would be waited on or read for ever.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        reason = "Level database " + path + " is not a file";
        return nullptr;
    }
    // The library would take an empty file for a new, empty database.
    if (fs::file_size(path, ec) == 0 && !ec) {
        reason = "Level database " + path + " is empty; it cannot be opened with the pass phrase";
        return nullptr;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, kOpenFlags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must be closed too, so it
    // is owned before rc is looked at. Only when raw is null does the message have to come from
    // the code alone.
    Handle db(raw);
    if (rc != SQLITE_OK) {
        reason = "Level database " + path +
                 " cannot be opened: " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    // Setting a key succeeds even when it is the wrong one. The first read of the schema has to
    // decrypt a page, so that is what shows whether the key fits.
    auto keyFits = [](sqlite3* d, const std::string& pragma) {
        if (sqlite3_exec(d, pragma.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        return sqlite3_exec(d, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    };
    if (keyFits(raw, keys_.KeyPragma(path, HARF_DB_PASSPHRASE))) return KeepPages(db);

    // The raw key follows the library's default key settings; the pass phrase decides.
    DatabaseKey::Forget(KeyFile(path));
    // The first connection has already taken the key that failed, so the second attempt starts on
    // a fresh one. Clearing raw keeps the message below from using the old handle, which reset
    // closes.
    raw = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &raw, kOpenFlags, nullptr);
    db.reset(raw);
    if (rc == SQLITE_OK && keyFits(raw, DatabaseKey::PassPhrasePragma(HARF_DB_PASSPHRASE)))
        return KeepPages(db);
    reason = "Level database " + path + " cannot be opened with the pass phrase (" +
             (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) +
             "); it is corrupt or was written with another key";
    return nullptr;
}

std::unique_ptr<sqlite3, DataService::Connection> DataService::KeepPages(
    std::unique_ptr<sqlite3, Connection>& db) {
    // Nothing writes the level database. Holding the read lock between statements keeps the
    // decrypted pages cached; otherwise every statement reads and decrypts them again.
    sqlite3_exec(db.get(), "PRAGMA locking_mode = EXCLUSIVE;", nullptr, nullptr, nullptr);
    return std::move(db);
}

// Rows of a level that share field6 collapse into one through distinct; if they differ, only the
// first value is used.
std::optional<std::string> DataService::SelectwordCMD(int ClassVal, int Pack, int Level) {
    return FirstOrNull<GameLevels>(
        Statement(_connection.get(),
                  "select distinct field6 from GameLevels where field1 == ? and field2 == ? and "
                  "field3 == ?",
                  {ClassVal, Pack, Level}),
        &GameLevels::field6);
}

std::vector<std::string> DataService::SelectAnswers(int ClassVal, int Pack, int Level) {
    return EveryRow<GameLevels>(Statement(_connection.get(), kSelectLevel, {ClassVal, Pack, Level}),
                                &GameLevels::field7);
}

// Runs the same query as SelectAnswers, so both lists have one entry for each row of the level.
std::vector<std::string> DataService::SelectValidWords(int ClassVal, int Pack, int Level) {
    return EveryRow<GameLevels>(Statement(_connection.get(), kSelectLevel, {ClassVal, Pack, Level}),
                                &GameLevels::field9);
}

std::optional<std::string> DataService::SelectwordCMD_RL(int ClassVal) {
    return FirstOrNull<RandomLevels>(
        Statement(_connection.get(), "select distinct field4 from RandomLevels where field1 == ?",
                  {ClassVal}),
        &RandomLevels::field4);
}

// There is no distinct here: each row of the set counts, so the result equals the size of
// SelectAnswers_RL for the same id.
int DataService::checRandomLength_RL(int ClassVal) {
    return CountRows(Statement(_connection.get(),
                               "select field4 from RandomLevels where field1 == ?", {ClassVal}));
}

std::vector<std::string> DataService::SelectAnswers_RL(int ClassVal) {
    return EveryRow<RandomLevels>(Statement(_connection.get(), kSelectSet, {ClassVal}),
                                  &RandomLevels::field5);
}

std::vector<std::string> DataService::SelectValidWords_RL(int ClassVal) {
    return EveryRow<RandomLevels>(Statement(_connection.get(), kSelectSet, {ClassVal}),
                                  &RandomLevels::field7);
}

// The folded key only narrows the search, as several spellings share it. Each row must still pay
// and be spelled by the swiped letters.
std::optional<DataService::CorpusWord> DataService::FindCorpusWord(const std::string& swiped) {
    const std::u32string letters = WordFold::Unmarked(engine::Utf8::Decode(swiped));
    const std::string folded = engine::Utf8::Encode(WordFold::Fold(letters));
    // Every spelling of the folded key, commonest first: a handful of rows of one index range.
    Statement rows(
        _connection.get(),
        "select field3, field4, field5 from Corpus where field1 = ? order by field2 desc",
        {std::string_view(folded)});
    std::optional<CorpusWord> found;
    while (rows.Step()) {
        Corpus row = MapRow<Corpus>(rows);
        // One paying bit is enough: 64 (spelling list only) gives 0 against kPays and is skipped,
        // while 68 (spelling list and subtitles) leaves 4 and passes.
        if (!(row.field5 & CorpusEvidence::kPays)) continue;
        const std::u32string spelling = engine::Utf8::Decode(row.field3);
        if (!WordFold::Spells(letters, spelling)) continue;
        const bool exact = spelling == WordFold::Unmarked(letters);
        // Rows come commonest first, so the first match is kept and later ones are passed over
        // unless one equals the swipe exactly. With matches ranked 900 and 40, the first wins, but
        // if the second is the swiped spelling it replaces it and ends the search.
        if (!found || exact) found = CorpusWord{std::move(row.field3), std::move(row.field4)};
        if (exact) break;
    }
    return found;
}

std::optional<std::string> DataService::SearchValueinCorpus(const std::string& swiped) {
    std::optional<CorpusWord> word = FindCorpusWord(swiped);
    if (!word) return std::nullopt;
    return std::move(word->spelling);
}

// Counts different level numbers, not rows: a level stored as five rows counts once.
int DataService::Getnumlevels_db(int val1, int val2) {
    return CountRows(Statement(
        _connection.get(), "select distinct field3 from GameLevels where field1 = ? and field2 = ?",
        {val1, val2}));
}

std::vector<int> DataService::Get_level_number(int val1, int val2) {
    return EveryRow<GameLevels>(
        Statement(_connection.get(),
                  "select distinct(field3) from GameLevels where field1 = ? and field2 = ?",
                  {val1, val2}),
        &GameLevels::field3);
}

// SQLite takes a plain column selected beside max() from the row that holds the maximum, so field3
// is the highest number: levels 1, 2 and 7 give 7.
int DataService::Get_Highest_level_value(int val1, int val2) {
    return FirstOrNull<GameLevels>(
               Statement(_connection.get(),
                         "select distinct(field3),max(field3) from GameLevels where field1 = ? "
                         "and field2 = ?",
                         {val1, val2}),
               &GameLevels::field3)
        .value_or(0);
}

// max() over no rows still yields one row, holding NULL. The null test, not Step, is therefore
// what turns an unknown world into 0.
int DataService::LastPack(int world) {
    Statement statement(_connection.get(), "select max(field2) from GameLevels where field1 = ?",
                        {world});
    return statement.Step() && !statement.IsNull(0) ? statement.Int(0) : 0;
}

// The query gets the bare connection pointer, which does not keep the connection open.
RecordQuery<DIC> DataService::GetvalueByName(const std::string& Val) {
    return RecordQuery<DIC>(_connection.get(), "select * from DIC where field1 = ?", Val);
}

RecordQuery<hints> DataService::Gethintvalue(const std::string& Val) {
    return RecordQuery<hints>(_connection.get(), "select * from hints where field1 = ?", Val);
}
