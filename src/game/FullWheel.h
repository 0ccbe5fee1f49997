#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "data/WordFold.h"

// The answer that uses every letter of the wheel, each once: the level's longest word and its
// payoff. Letters are compared folded, as a swipe is checked, so an answer written with a
// hamza seat still uses the wheel's bare alef.
struct FullWheel {
    static bool Uses(std::u32string_view answer, std::u32string_view wheel) {
        std::u32string a = WordFold::Fold(answer), w = WordFold::Fold(wheel);
        w.erase(std::remove(w.begin(), w.end(), U' '), w.end());
        if (a.empty() || a.size() != w.size()) return false;
        std::sort(a.begin(), a.end());
        std::sort(w.begin(), w.end());
        return a == w;
    }
};
