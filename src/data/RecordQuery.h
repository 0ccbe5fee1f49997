/*
 * Makes a one-parameter SQL query walkable with a range-based for. begin() prepares a statement
 * and fetches the first row, each increment steps and maps the next, and the walk equals End once
 * no record is held.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/RecordMapper.h"
#include "data/Statement.h"

struct sqlite3;

// A table query evaluated when it is walked: each walk runs the statement afresh and maps one
// row per step. The connection must outlive the query and its walks.
template <class R>
class RecordQuery {
  public:
    struct End {};

    class Iterator {
      public:
        using value_type = R;
        using difference_type = std::ptrdiff_t;

        // Steps at once, so the first record is ready to read and an empty result equals End from
        // the start.
        explicit Iterator(Statement statement) : statement_(std::move(statement)) { Advance(); }
        // Valid only before End; the next increment replaces the record, so copy what must last,
        // as ToVector does.
        const R& operator*() const { return *current_; }
        const R* operator->() const { return &*current_; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(End) const { return !current_.has_value(); }

      private:
        void Advance() {
            if (statement_.Step()) {
                current_ = MapRow<R>(statement_);
            } else {
                current_.reset();
            }
        }
        Statement statement_;
        std::optional<R> current_;
    };

    RecordQuery(sqlite3* db, std::string sql, std::string value)
        : db_(db), sql_(std::move(sql)), value_(std::move(value)) {}

    Iterator begin() const { return Iterator(Statement(db_, sql_, {std::string_view(value_)})); }
    End end() const { return {}; }

    std::vector<R> ToVector() const {
        std::vector<R> records;
        for (const R& r : *this) records.push_back(r);
        return records;
    }

  private:
    sqlite3* db_;
    std::string sql_;
    std::string value_;
};
