#pragma once

#include <string>
#include <string_view>
#include <variant>

// One column of a record class: the column name and the property it fills. Rows are mapped by
// column name, so a query that selects fewer columns leaves the other properties at defaults.
template <class R>
struct Column {
    std::string_view name;
    std::variant<int R::*, std::string R::*> member;
};

// Specialised beside each record with `static constexpr std::array<Column<R>, N> list`.
template <class R>
struct RecordColumns;
