/*
 * Builds the whole SQLite file under a temporary name, in one transaction, and moves it to the
 * target only after the handle is closed. Inside, a small writer turns SQLite error codes from
 * statements into exceptions and keeps prepared inserts for reuse. The key goes in first, then the
 * tables, the rows and last the indexes.
 */
#include "DatabaseWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "Text.h"
#include "engine/platform/ArabicMarks.h"

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE GameLevels (field1 integer, field2 integer, field3 integer, field4 integer,
                         field5 text, field6 text, field7 text, field8 integer, field9 text);
CREATE TABLE RandomLevels (field1 integer, field2 integer, field3 integer, field4 text,
                           field5 text, field6 integer, field7 text);
CREATE TABLE Corpus (field1 text, field2 integer, field3 text, field4 text, field5 integer,
                     PRIMARY KEY (field1, field3)) WITHOUT ROWID;
CREATE TABLE DIC (field1 text, field2 text, field3 text);
CREATE TABLE hints (field1 text, field2 text);
)sql";

// The corpus is keyed by its folded word and its spelling (one copy of each, not a row and an
// index entry): a swipe reads the few spellings of its key in one range of the key. The
// level tables are indexed only by the address their look-ups bind in full: rows that share an
// index key come back in stored order, so the results keep the order of a full scan without
// reading the whole table at every level start.
constexpr const char* kIndexes = R"sql(
CREATE INDEX LevelAddress ON GameLevels(field1, field2, field3);
CREATE INDEX SetAddress ON RandomLevels(field1);
CREATE INDEX DicWord ON DIC(field1);
CREATE INDEX HintWord ON hints(field1);
)sql";

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
// Finalizing is what releases a prepared statement; sqlite3_close refuses to close a connection
// that still has one.
struct Finalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

// Borrows the connection and owns the statements prepared on it, so it must be destroyed before
// the connection is closed.
class Writer {
  public:
    explicit Writer(sqlite3* db) : db_(db) {}

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "unknown error";
            // The message was allocated by SQLite, so it is copied first and then given back with
            // sqlite3_free.
            sqlite3_free(error);
            throw std::runtime_error("sql failed: " + message);
        }
    }

    // Binds ints and strings in order and runs the insert once.
    template <class... Args>
    void Insert(const char* sql, const Args&... args) {
        // Statements are cached by their SQL text: the first row of a table prepares its insert,
        // and the later rows only bind and step it.
        auto& stmt = statements_[sql];
        if (!stmt) {
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
                throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(db_));
            }
            stmt.reset(raw);
        }
        // SQLite numbers its parameters from 1. The fold runs left to right, so the arguments must
        // stand in the order of the question marks.
        int index = 1;
        (Bind(stmt.get(), index++, args), ...);
        if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
            throw std::runtime_error(std::string("insert failed: ") + sqlite3_errmsg(db_));
        }
        // A stepped statement must be reset before it takes new bindings, or the next row's binds
        // would be refused.
        sqlite3_reset(stmt.get());
    }

  private:
    static void Bind(sqlite3_stmt* s, int i, int v) { sqlite3_bind_int(s, i, v); }
    static void Bind(sqlite3_stmt* s, int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive this
        // call.
        sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Finalizer>> statements_;
};

}  // namespace

void WriteDatabase(const std::string& path, const std::string& passPhrase, const Lexicon& lexicon,
                   const LevelContent& content, const CorpusForms& corpus) {
    const std::string partial = path + ".part";
    // A partial file left by an earlier run would already hold the tables, and the CREATE
    // statements would fail.
    std::remove(partial.c_str());
    {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(partial.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        // SQLite may hand back a handle even when opening fails, so it is owned before the result
        // is checked.
        std::unique_ptr<sqlite3, Closer> db(raw);
        if (rc != SQLITE_OK) throw std::runtime_error("cannot create " + partial);
        // Declared after db and so destroyed before it: the cached statements are finalized while
        // the connection is still open.
        Writer w(db.get());
        std::string key = "PRAGMA key = '";
        // Quotes are doubled to keep the phrase inside its SQL literal: a'b is written as a''b.
        // The key must be set before anything else touches the database.
        for (char c : passPhrase) key += c == '\'' ? std::string("''") : std::string(1, c);
        w.Exec(key + "';");
        // Without a journal there is no rollback, but a failure here spoils only the partial file;
        // the target is not touched until the rename.
        w.Exec("PRAGMA journal_mode = OFF;");
        w.Exec("BEGIN;");
        w.Exec(kSchema);
        for (const LevelRow& r : content.levels) {
            w.Insert("INSERT INTO GameLevels VALUES (?,?,?,?,?,?,?,?,?)", r.world, r.pack, r.level,
                     r.index, r.base, r.wheel, r.answer, r.score, r.vowelled);
        }
        for (const SetRow& r : content.sets) {
            w.Insert("INSERT INTO RandomLevels VALUES (?,?,?,?,?,?,?)", r.id, r.length, r.index,
                     r.wheel, r.word, r.score, r.vowelled);
        }
        for (const auto& [spelling, form] : corpus) {
            // The count is 64-bit and the bind takes an int: a count of 3000000000 is stored as
            // 2147483647 instead of wrapping to a negative number.
            const int rank = static_cast<int>(std::min<std::int64_t>(form.count, INT32_MAX));
            w.Insert("INSERT INTO Corpus VALUES (?,?,?,?,?)", text::Encode(text::Fold(spelling)),
                     rank, text::Encode(spelling),
                     text::Encode(engine::ShaddaBeforeVowel(form.vowelled)), form.evidence);
        }
        for (const LexiconWord& word : lexicon.words()) {
            const std::string plain = text::Encode(word.plain);
            w.Insert("INSERT INTO DIC VALUES (?,?,?)", plain, text::Encode(word.vowelled),
                     word.meaning);
            w.Insert("INSERT INTO hints VALUES (?,?)", plain, word.clue);
        }
        // Built after the rows are in, so that the inserts need not keep four indexes up to date.
        w.Exec(kIndexes);
        w.Exec("COMMIT;");
    }
    // The block above has ended, so the statements and the connection are closed before the file
    // is moved.
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec)
        throw std::runtime_error("cannot move " + partial + " to " + path + ": " + ec.message());
}
