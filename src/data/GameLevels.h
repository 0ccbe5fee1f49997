#pragma once

#include <array>
#include <string>

#include "data/Column.h"

// One answer word of a campaign level.
struct GameLevels {
    int field1 = 0;  // world number, 1-based
    int field2 = 0;  // pack number, 1-based
    int field3 = 0;  // level number
    int field4 = 0;
    std::string field5;
    std::string field6;  // wheel letters, blanks ignored
    std::string field7;  // the answer word
    int field8 = 0;
    std::string field9;  // the answer with vowel marks
};

template <>
struct RecordColumns<GameLevels> {
    using R = GameLevels;
    static constexpr std::array<Column<R>, 9> list{{
        {"field1", &R::field1},
        {"field2", &R::field2},
        {"field3", &R::field3},
        {"field4", &R::field4},
        {"field5", &R::field5},
        {"field6", &R::field6},
        {"field7", &R::field7},
        {"field8", &R::field8},
        {"field9", &R::field9},
    }};
};
