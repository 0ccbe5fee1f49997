#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Utf8.h"

namespace engine {

// Arabic marks in the order the synthesiser reads them: on each letter the shadda first, then
// its vowel (حِدَّة, not a kasra-then-shadda spelling, which it reads as two syllables). Unicode
// puts the shadda after the vowels in its canonical order, so texts come in either order.
inline std::u32string ShaddaBeforeVowel(std::u32string_view text) {
    constexpr char32_t kShadda = 0x0651;
    const auto isVowel = [](char32_t c) { return (c >= 0x064B && c <= 0x0650) || c == 0x0652; };
    std::u32string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != kShadda) continue;
        // Move the shadda before the run of vowels just before it.
        size_t j = i;
        while (j > 0 && isVowel(out[j - 1])) --j;
        if (j == i) continue;
        out.erase(i, 1);
        out.insert(j, 1, kShadda);
    }
    return out;
}

inline std::string ShaddaBeforeVowel(std::string_view utf8) {
    return Utf8::Encode(ShaddaBeforeVowel(Utf8::Decode(utf8)));
}

}  // namespace engine
