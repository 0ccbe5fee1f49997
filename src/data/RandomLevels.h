#pragma once

#include <array>
#include <string>

#include "data/Column.h"

// One word of a random or daily word set.
struct RandomLevels {
    int field1 = 0;  // set id
    int field2 = 0;
    int field3 = 0;
    std::string field4;  // wheel letters, blanks ignored
    std::string field5;  // the word
    int field6 = 0;
    std::string field7;  // the word with vowel marks
};

template <>
struct RecordColumns<RandomLevels> {
    using R = RandomLevels;
    static constexpr std::array<Column<R>, 7> list{{
        {"field1", &R::field1},
        {"field2", &R::field2},
        {"field3", &R::field3},
        {"field4", &R::field4},
        {"field5", &R::field5},
        {"field6", &R::field6},
        {"field7", &R::field7},
    }};
};
