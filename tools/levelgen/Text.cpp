#include "Text.h"

namespace text {

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i++]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (b >= 0x80 && extra == 0) {
            out += U'\uFFFD';
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool bad = false;
        for (; extra > 0; --extra) {
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
        }
        out += bad ? U'\uFFFD' : c;
    }
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsMark(char32_t c) {
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670 || c == 0x0640;
}

bool IsLetter(char32_t c) {
    return c >= 0x0621 && c <= 0x064A && c != 0x0640;
}

bool AllLetters(std::u32string_view word) {
    for (char32_t c : word) {
        if (!IsLetter(c)) return false;
    }
    return !word.empty();
}

std::u32string Plain(std::u32string_view vowelled) {
    std::u32string out;
    for (char32_t c : vowelled) {
        if (!IsMark(c)) out += c;
    }
    return out;
}

std::string Plain(std::string_view vowelledUtf8) {
    return Encode(Plain(Decode(vowelledUtf8)));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace text
