#pragma once

#include <array>
#include <string>

#include "data/Column.h"

// A word the game accepts as real (bonus words).
struct Corpus {
    std::string field1;
    int field2 = 0;
};

template <>
struct RecordColumns<Corpus> {
    using R = Corpus;
    static constexpr std::array<Column<R>, 2> list{{
        {"field1", &R::field1},
        {"field2", &R::field2},
    }};
};
