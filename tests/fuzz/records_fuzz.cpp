// Fuzzes level-database text through the record mapper: a row of fields of any storage class
// and content is mapped to each record type and its text read as the game reads it.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/DIC.h"
#include "data/DataError.h"
#include "data/GameLevel.h"
#include "data/GameLevels.h"
#include "data/RandomLevels.h"
#include "data/RecordMapper.h"
#include "data/hints.h"
#include "engine/platform/Utf8.h"

namespace {

// The database is built on the first call, then shared by every run and never closed. Its nine
// columns, field1 to field9, have no declared type, so SQLite keeps each value in the storage
// class it was bound with.
sqlite3* Db() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        std::string columns;
        for (int i = 1; i <= 9; ++i) columns += (i > 1 ? ", field" : "field") + std::to_string(i);
        sqlite3_exec(d, ("CREATE TABLE t(" + columns + ")").c_str(), nullptr, nullptr, nullptr);
        return d;
    }();
    return db;
}

// The record is dropped: what counts is that the mapping ends, by returning or by throwing.
template <class R>
void Map(const Statement& row) {
    (void)MapRow<R>(row);
}

}  // namespace

// Input: fields separated by 0xff; each field's first byte picks its storage class.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> fields;
    // With <= an empty input still gives one empty field, and a trailing separator gives an empty
    // last one. Nine fields are the limit, one for each placeholder below.
    for (size_t start = 0; fields.size() < 9 && start <= input.size();) {
        const size_t end = std::min(input.find('\xff', start), input.size());
        fields.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    sqlite3* db = Db();
    // The table outlives a run, so the previous row must go or it would be mapped again.
    sqlite3_exec(db, "DELETE FROM t", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
    // Parameters count from 1. Those past the last field stay unbound, which SQLite stores as
    // NULL.
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        std::string_view f = fields[i];
        const char kind = f.empty() ? 't' : f[0];
        if (!f.empty()) f.remove_prefix(1);
        const std::string text(f);
        // 'A' is 65 and gives 0, an integer; 'E' is 69 and gives 4, text. Where char is signed, a
        // negative remainder also lands in default.
        switch (kind % 5) {
            case 0:
                sqlite3_bind_int64(insert, i + 1, std::strtoll(text.c_str(), nullptr, 10));
                break;
            case 1:
                sqlite3_bind_double(insert, i + 1, std::strtod(text.c_str(), nullptr));
                break;
            case 2:
                // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
                sqlite3_bind_blob(insert, i + 1, f.data(), static_cast<int>(f.size()),
                                  SQLITE_TRANSIENT);
                break;
            case 3:
                sqlite3_bind_null(insert, i + 1);
                break;
            default:
                sqlite3_bind_text(insert, i + 1, f.data(), static_cast<int>(f.size()),
                                  SQLITE_TRANSIENT);
        }
    }
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    // A DataError is an accepted answer to odd content; any other exception escapes and fails the
    // run.
    try {
        Statement row(db, "SELECT * FROM t", {});
        while (row.Step()) {
            Map<GameLevels>(row);
            Map<RandomLevels>(row);
            Map<DIC>(row);
            Map<hints>(row);
            const GameLevels level = MapRow<GameLevels>(row);
            (void)GameLevel::LettersOf(level.field6);
            (void)engine::Utf8::Decode(level.field7);
            (void)engine::Utf8::Decode(level.field9);
        }
    } catch (const DataError&) {
    }
    return 0;
}
