#pragma once

#include <string>
#include <string_view>
#include <vector>

// Layout constants of the answer grid, as fractions of the cell size.
inline constexpr float CELL_GAP_COEF = 0.08f;  // between two cells of a row
inline constexpr float COL_GAP_COEF = 0.4f;    // between two columns of rows

// One playable level, filled once when the game screen starts. Strings are code points: the
// wheel and the grid work letter by letter.
struct GameLevel {
    std::u32string word;                       // wheel letters, one slot per character
    std::vector<std::u32string> answers;       // grid order: shortest first, stable
    std::vector<std::u32string> validWords;    // keys of the word -> vowelled form map
    std::vector<std::u32string> Word_harakat;  // vowelled forms, aligned with validWords

    // The wheel letters of a stored letters value (UTF-8): blanks are not letters.
    static std::u32string LettersOf(std::string_view stored);
};
