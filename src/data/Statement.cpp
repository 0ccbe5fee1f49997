/*
 * Owns one SQLite statement from preparation to finalization. The constructor compiles the SQL and
 * binds the parameters, Step moves to a row, and the column readers then work on that row. SQLite
 * errors go through Fail, which throws.
 */
#include "data/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "data/DataError.h"

Statement::Statement(sqlite3* db, std::string_view sql, std::initializer_list<SqlParam> params)
    : db_(db), sql_(sql) {
    if (sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        Fail("prepare");
    }
    // SQLite numbers parameters from 1, while the column readers count from 0.
    int index = 1;
    for (const SqlParam& p : params) {
        int rc = SQLITE_OK;
        if (const int* i = std::get_if<int>(&p)) {
            rc = sqlite3_bind_int(stmt_, index, *i);
        } else {
            std::string_view text = std::get<std::string_view>(p);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive
            // this constructor.
            rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) Fail("bind");
        ++index;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

// The source is left with a null statement, which its destructor can finalize as a no-op.
Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      sql_(std::move(other.sql_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this test, self-assignment would finalize the statement it is about to keep.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        sql_ = std::move(other.sql_);
    }
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail("step");
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string_view Statement::ColumnName(int index) const {
    const char* name = sqlite3_column_name(stmt_, index);
    return name ? std::string_view(name) : std::string_view();
}

bool Statement::IsNull(int index) const {
    return sqlite3_column_type(stmt_, index) == SQLITE_NULL;
}

int Statement::Int(int index) const {
    return sqlite3_column_int(stmt_, index);
}

std::string Statement::Text(int index) const {
    const unsigned char* text = sqlite3_column_text(stmt_, index);
    if (!text) return {};
    // The byte count is asked for after the text, since fetching the text may convert the value;
    // using it also keeps embedded zero bytes.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
}

void Statement::Fail(std::string_view what) const {
    std::string message = "Level database " + std::string(what) + " failed: ";
    // sqlite3_errmsg describes the connection's latest call, so Fail has to run before any other
    // use of the connection.
    message += db_ ? sqlite3_errmsg(db_) : "no connection";
    message += " [" + sql_ + "]";
    throw DataError(message);
}
