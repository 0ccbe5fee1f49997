#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Utf8.h"

// The letters a word is compared by: a player cannot tell the alef and hamza seats apart on the
// wheel, so أ إ آ ٱ count as ا and ى as ي; vowel marks and tatweel are dropped. ة and ه stay
// distinct: they make different words. Header-only so that the level generator folds the
// corpus exactly as the game folds a swipe.
namespace WordFold {

inline bool IsMark(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0640;
}

inline std::u32string Fold(std::u32string_view word) {
    std::u32string out;
    out.reserve(word.size());
    for (char32_t c : word) {
        if (IsMark(c)) continue;
        if (c == U'أ' || c == U'إ' || c == U'آ' || c == U'ٱ') c = U'ا';
        if (c == U'ى') c = U'ي';
        out += c;
    }
    return out;
}

inline std::string Fold(std::string_view utf8) {
    return engine::Utf8::Encode(Fold(engine::Utf8::Decode(utf8)));
}

}  // namespace WordFold
