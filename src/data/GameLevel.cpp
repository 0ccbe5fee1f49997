#include "data/GameLevel.h"

namespace {

// Decodes one UTF-8 sequence at i; malformed bytes read as U+FFFD.
char32_t Decode(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (b >= 0x80 && extra == 0) return U'\uFFFD';
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

}  // namespace

std::u32string GameLevel::LettersOf(std::string_view stored) {
    std::u32string letters;
    for (size_t i = 0; i < stored.size();) {
        char32_t c = Decode(stored, i);
        if (c != U' ') letters += c;
    }
    return letters;
}
