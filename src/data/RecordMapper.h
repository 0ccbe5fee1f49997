#pragma once

#include <string>
#include <variant>

#include "data/Column.h"
#include "data/Statement.h"

// Fills a record from the current row by column name; columns the record lacks are skipped,
// properties the row lacks keep their defaults. NULL reads as 0 or the empty string.
template <class R>
R MapRow(const Statement& row) {
    R record{};
    const int count = row.ColumnCount();
    for (int i = 0; i < count; ++i) {
        const std::string_view name = row.ColumnName(i);
        for (const Column<R>& column : RecordColumns<R>::list) {
            if (column.name != name) continue;
            if (!row.IsNull(i)) {
                std::visit(
                    [&](auto member) {
                        using T = std::remove_reference_t<decltype(record.*member)>;
                        if constexpr (std::is_same_v<T, int>) {
                            record.*member = row.Int(i);
                        } else {
                            record.*member = row.Text(i);
                        }
                    },
                    column.member);
            }
            break;
        }
    }
    return record;
}
