#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Utf8.h"

// The letters a word is compared by: a player cannot tell the alef and hamza seats apart on the
// wheel, so أ إ آ ٱ count as ا and ى as ي; vowel marks and tatweel are dropped. ة and ه stay
// distinct: they make different words. Header-only so that the level generator folds the
// corpus exactly as the game folds a swipe.
namespace WordFold {

// Vowel marks, the other Arabic combining marks, the superscript alef and tatweel: none is a
// letter a player swipes.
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

// Two answers of one level must not share this key: folded, with a final ة read as ه, since
// the two look alike at a word's end in the small preview (أمة and أمه).
inline std::u32string SwipeKey(std::u32string_view word) {
    std::u32string key = Fold(word);
    if (!key.empty() && key.back() == U'ة') key.back() = U'ه';
    return key;
}

inline std::string Fold(std::string_view utf8) {
    return engine::Utf8::Encode(Fold(engine::Utf8::Decode(utf8)));
}

// The letters as written: marks and tatweel dropped, nothing folded.
inline std::u32string Unmarked(std::u32string_view word) {
    std::u32string out;
    out.reserve(word.size());
    for (char32_t c : word) {
        if (!IsMark(c)) out += c;
    }
    return out;
}

inline bool IsAlefSeat(char32_t c) {
    return c == U'أ' || c == U'إ' || c == U'آ' || c == U'ٱ';
}

// Whether a swipe spells a word whose folded key it shares: the wheel shows its letters, so a
// bare ا may stand for the word's hamza seat (people type it so), but a seat swiped where the
// word has a bare ا or another seat is a misspelling (نأر is not نار). ى and ي are one letter,
// as in the answer check. Marks and tatweel are ignored on both sides.
inline bool Spells(std::u32string_view swiped, std::u32string_view word) {
    size_t j = 0;
    for (char32_t s : swiped) {
        if (IsMark(s)) continue;
        while (j < word.size() && IsMark(word[j])) ++j;
        if (j == word.size()) return false;
        const char32_t w = word[j++];
        if (s == w || (s == U'ا' && IsAlefSeat(w)) ||
            ((s == U'ى' || s == U'ي') && (w == U'ى' || w == U'ي')))
            continue;
        return false;
    }
    while (j < word.size() && IsMark(word[j])) ++j;
    return j == word.size();
}

}  // namespace WordFold
