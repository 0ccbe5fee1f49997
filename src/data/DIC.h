#pragma once

#include <array>
#include <string>

#include "data/Column.h"

// The meaning of a word: items separated by "-", "|" shown as a blank.
struct DIC {
    std::string field1;  // the word
    std::string field2;
    std::string field3;  // the meaning text
};

template <>
struct RecordColumns<DIC> {
    using R = DIC;
    static constexpr std::array<Column<R>, 3> list{{
        {"field1", &R::field1},
        {"field2", &R::field2},
        {"field3", &R::field3},
    }};
};
