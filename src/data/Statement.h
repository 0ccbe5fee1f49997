#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// A "?" parameter: integers bind as integers, words as text.
using SqlParam = std::variant<int, std::string_view>;

// One prepared statement with its parameters bound in order. Every failure throws DataError
// naming the statement.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql, std::initializer_list<SqlParam> params);
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    // Advances to the next row; false when there is none.
    bool Step();

    int ColumnCount() const;
    std::string_view ColumnName(int index) const;
    bool IsNull(int index) const;
    int Int(int index) const;
    std::string Text(int index) const;

  private:
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};
