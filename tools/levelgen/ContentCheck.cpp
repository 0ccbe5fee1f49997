/*
 * Opens a level database read-only with its pass phrase, loads its five content tables as text,
 * runs the content rules over them and prints the outcome. ReadAll serves both the content and the
 * schema queries. The content reads share one running digest, so their order and the stored row
 * order are part of the printed value. Problems collect in one Report, and only failing to open or
 * read the database throws.
 */
#include "ContentCheck.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "CheckRules.h"
#include "Editorial.h"

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

using Row = std::vector<std::string>;

// Every row of a query as text, in result order; feeds the content digest as it goes.
std::vector<Row> ReadAll(sqlite3* db, const std::string& sql, std::uint64_t& digest) {
    // A failed prepare leaves this null, so that throw has no statement to release.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot read the database: ") + sqlite3_errmsg(db));
    }
    std::vector<Row> rows;
    // Declared outside the loop because its last value tells a finished query from a read that
    // broke off.
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // SQL NULL comes back as a null pointer and is stored as an empty string, so the two
            // look alike to the rules and the digest.
            const unsigned char* t = sqlite3_column_text(stmt, i);
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            // The separator byte keeps field borders in the digest: "ab","c" and "a","bc" feed
            // different bytes.
            for (unsigned char c : row.back() + '\x1f') digest = (digest ^ c) * 1099511628211ull;
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("read failed: ") + sqlite3_errmsg(db));
    return rows;
}

// Text that does not start with a number, or does not fit an int, becomes -1 instead of ending the
// check.
int Number(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (const std::exception&) {
        return -1;
    }
}

// Exactly the columns and types the game maps, and no index that changes the order in which a
// look-up returns a level's rows.
void CheckSchema(sqlite3* db, check_rules::Report& report) {
    const std::map<std::string, std::string> schema{
        {"GameLevels",
         "field1 integer,field2 integer,field3 integer,field4 integer,field5 text,field6 text,"
         "field7 text,field8 integer,field9 text"},
        {"RandomLevels",
         "field1 integer,field2 integer,field3 integer,field4 text,field5 text,field6 integer,"
         "field7 text"},
        {"Corpus", "field1 text,field2 integer,field3 text,field4 text,field5 integer"},
        {"DIC", "field1 text,field2 text,field3 text"},
        {"hints", "field1 text,field2 text"},
    };
    // Schema queries get their own digest, so index and column listings never alter the content
    // digest.
    std::uint64_t ignored = 0;
    for (const auto& [table, expected] : schema) {
        std::string columns;
        for (const Row& c : ReadAll(db, "pragma table_info(" + table + ")", ignored)) {
            if (!columns.empty()) columns += ",";
            // Items 1 and 2 of a table_info row are the column's name and declared type. The
            // comparison is exact, order and letter case included; a table that does not exist
            // yields no rows and fails with an empty list.
            columns += c[1] + " " + c[2];
        }
        if (columns != expected) report.Fail(table + " has columns " + columns);
    }
    // An index whose columns the look-ups bind in full returns equal keys in stored order; any
    // other index on a level table could hand its rows over in another order.
    const std::map<std::string, std::string> addressIndexes = {
        {"GameLevels", "field1,field2,field3"}, {"RandomLevels", "field1"}};
    for (const Row& index :
         ReadAll(db, "select tbl_name, name from sqlite_master where type = 'index'", ignored)) {
        const auto address = addressIndexes.find(index[0]);
        if (address == addressIndexes.end()) continue;
        std::string columns;
        for (const Row& c : ReadAll(db, "pragma index_info(" + index[1] + ")", ignored)) {
            if (!columns.empty()) columns += ",";
            columns += c[2];
        }
        // An index on RandomLevels(field1) passes; one on (field1,field4) fails, since rows with
        // equal field1 would come out sorted by field4.
        if (columns != address->second)
            report.Fail("index " + index[1] + " on " + index[0] + " changes the result order");
    }
}

}  // namespace

int CheckDatabase(const std::string& path, const std::string& passPhrase, std::ostream& out,
                  const CheckOptions& options) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(raw);
        throw std::runtime_error("cannot open " + path);
    }
    std::unique_ptr<sqlite3, Closer> db(raw);
    std::string key = "PRAGMA key = '";
    // A quote is doubled to stay inside the SQL literal: a'b is sent as 'a''b'.
    for (char c : passPhrase) key += c == '\'' ? std::string("''") : std::string(1, c);
    sqlite3_exec(raw, (key + "';").c_str(), nullptr, nullptr, nullptr);
    // Setting a key does not prove it right; this first real read does.
    if (sqlite3_exec(raw, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error(path +
                                 " does not open with the pass phrase: " + sqlite3_errmsg(raw));
    }

    std::uint64_t digest = 1469598103934665603ull;
    check_rules::Content content;
    for (const Row& r : ReadAll(raw, "select * from GameLevels", digest)) {
        // Fields are taken by position, so this depends on the column order CheckSchema expects.
        // Items 3 and 4 reach only the digest.
        content.levelRows.push_back(
            {Number(r[2]), Number(r[0]), Number(r[1]), r[5], r[6], r[8], Number(r[7])});
    }
    for (const Row& r : ReadAll(raw, "select * from RandomLevels", digest))
        content.setRows.push_back({Number(r[0]), 0, 0, r[3], r[4], r[6], Number(r[5])});
    for (const Row& r : ReadAll(raw, "select * from Corpus", digest)) {
        content.corpusRows.push_back({r[0], r[2], r[3], Number(r[4])});
        content.corpus.insert(r[0]);
    }
    const auto dicRows = ReadAll(raw, "select * from DIC", digest);
    const auto hintRows = ReadAll(raw, "select * from hints", digest);
    // If a word has several rows the last one wins, while the printed count is of rows.
    for (const Row& r : dicRows) content.meanings[r[0]] = r[2];
    for (const Row& r : hintRows) content.clues[r[0]] = r[1];
    content.Group();

    check_rules::Report report;
    CheckSchema(raw, report);
    // Declared outside the if because limits keeps a pointer to it until the rules have run.
    Editorial blocked;
    check_rules::Limits limits;
    if (!options.blockList.empty()) {
        blocked = Editorial::FromFiles({}, options.blockList);
        limits.blocked = &blocked;
    }
    limits.maxUses = options.maxUses;
    check_rules::All(content, limits, report);

    for (const std::string& m : report.Shown()) out << m << "\n";
    out << "GameLevels: " << content.levels.size() << " levels, " << content.levelRows.size()
        << " rows; RandomLevels: " << content.sets.size() << " sets, " << content.setRows.size()
        << " rows\n";
    out << "Corpus: " << content.corpus.size() << " words, " << content.corpusRows.size()
        << " spellings; DIC: " << dicRows.size() << " meanings; hints: " << hintRows.size()
        << " clues\n";
    for (const std::string& f : report.figures()) out << "  " << f << "\n";
    // Sixteen hex digits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    out << "content digest: " << hex << "\n";
    // With 0 violations, 3 missed targets and targetsFail off, this is 0: the misses are printed
    // as reported only and the check passes.
    const int broken = report.violations() + (options.targetsFail ? report.missed() : 0);
    if (report.violations()) out << report.violations() << " violations\n";
    if (report.missed())
        out << report.missed() << " targets missed"
            << (options.targetsFail ? "" : " (reported only)") << "\n";
    if (!broken) out << "all content rules hold\n";
    return broken;
}
