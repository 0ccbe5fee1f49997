#pragma once

#include <array>
#include <string>

#include "data/Column.h"

// The clue of a word, written like a meaning text.
struct hints {
    std::string field1;  // the word
    std::string field2;  // the clue text
};

template <>
struct RecordColumns<hints> {
    using R = hints;
    static constexpr std::array<Column<R>, 2> list{{
        {"field1", &R::field1},
        {"field2", &R::field2},
    }};
};
