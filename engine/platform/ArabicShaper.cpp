/*
 * Decodes UTF-8, splits it at line breaks and runs each line through FriBidi, appending the
 * results to one output string. ShapeLine drops marks, converts digits and isolates signed numbers
 * first, because the type, level and joining arrays it fills afterwards match the string index by
 * index. Shaping and reordering then work in place, and bidi controls are filtered out last, once
 * the bidi rules have used them.
 */
#include "engine/platform/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/platform/Utf8.h"

namespace engine {
namespace {

// The second range ends at 0xFEFC so that the byte order mark 0xFEFF does not count as a shaped
// letter.
bool IsPresentationForm(char32_t cp) {
    return (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC);
}

// Bidi controls and the filler FriBidi leaves where a lam-alef pair became one glyph.
bool IsDropped(char32_t cp) {
    return cp == FRIBIDI_CHAR_FILL || cp == 0x200E || cp == 0x200F || cp == 0x061C ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

bool IsDigit(char32_t cp) {
    return (cp >= U'0' && cp <= U'9') || (cp >= 0x0660 && cp <= 0x0669) ||
           (cp >= 0x06F0 && cp <= 0x06F9);
}

bool IsSign(char32_t cp) {
    return cp == U'-' || cp == U'+' || cp == 0x2212;
}

// A sign that opens a number (at the start, or after a space or an opening bracket) is the
// number's: in a right-to-left line the bidi rules would put "-5" on screen as "5-". The
// number with its sign is isolated left to right; the isolate marks are dropped afterwards.
std::vector<FriBidiChar> KeepSignsWithNumbers(const std::vector<FriBidiChar>& in) {
    constexpr FriBidiChar kLri = 0x2066;
    constexpr FriBidiChar kPdi = 0x2069;
    std::vector<FriBidiChar> out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const bool opens = i == 0 || in[i - 1] == U' ' || in[i - 1] == U'\t' ||
                           in[i - 1] == 0x00A0 || in[i - 1] == U'(';
        // In "3-5" the sign follows a digit, so it opens nothing and is copied as it is.
        if (!IsSign(in[i]) || !opens || i + 1 >= in.size() || !IsDigit(in[i + 1])) {
            out.push_back(in[i]);
            continue;
        }
        // For "-1,234." the isolate takes in the comma, which has a digit after it, and ends
        // before the full stop.
        out.push_back(kLri);
        out.push_back(in[i++]);
        // Digits, with a decimal or thousands mark between two of them.
        while (i < in.size() && (IsDigit(in[i]) || (i + 1 < in.size() && IsDigit(in[i + 1]) &&
                                                    (in[i] == U'.' || in[i] == U',' ||
                                                     in[i] == 0x066B || in[i] == 0x066C))))
            out.push_back(in[i++]);
        out.push_back(kPdi);
        // i already stands on the first character after the number; stepping back makes up for the
        // loop's own ++i, which would skip it.
        --i;
    }
    return out;
}

void ShapeLine(std::u32string_view logical, bool showTashkeel, bool useHinduNumbers,
               std::u32string& out) {
    std::vector<FriBidiChar> str;
    str.reserve(logical.size());
    for (char32_t cp : logical) {
        if (!showTashkeel && ArabicShaper::IsTashkeel(cp)) continue;
        // '7' becomes 0x0667. This comes before the bidi types are read, since Arabic-Indic digits
        // have a type of their own.
        if (useHinduNumbers && cp >= U'0' && cp <= U'9') cp = 0x0660 + (cp - U'0');
        str.push_back(cp);
    }
    str = KeepSignsWithNumbers(str);
    const auto len = static_cast<FriBidiStrIndex>(str.size());
    // An empty line, or one made only of dropped marks, adds nothing; shape still writes the
    // breaks around it.
    if (len == 0) return;

    std::vector<FriBidiCharType> types(len);
    std::vector<FriBidiBracketType> brackets(len);
    std::vector<FriBidiLevel> levels(len);
    std::vector<FriBidiArabicProp> joining(len);
    fribidi_get_bidi_types(str.data(), len, types.data());
    fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
    // The neutral base lets FriBidi take the direction from the line's first strong character; it
    // writes the result back into base for the reordering below.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base,
                                            levels.data()) == 0) {
        // On failure the line goes out as it came in, marks and ASCII digits included.
        out.append(logical);
        return;
    }
    fribidi_get_joining_types(str.data(), len, joining.data());
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), len, joining.data(), str.data());
    if (fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), str.data(),
                             nullptr) == 0) {
        out.append(logical);
        return;
    }
    for (FriBidiChar cp : str)
        if (!IsDropped(cp)) out.push_back(cp);
}

}  // namespace

bool ArabicShaper::IsTashkeel(char32_t cp) {
    return (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 || (cp >= 0x06D6 && cp <= 0x06DC) ||
           (cp >= 0x06DF && cp <= 0x06E4) || cp == 0x06E7 || cp == 0x06E8 ||
           (cp >= 0x06EA && cp <= 0x06ED) || cp == 0xFE70 || cp == 0xFE72 || cp == 0xFE74 ||
           (cp >= 0xFE76 && cp <= 0xFE7F);
}

// One presentation form anywhere is enough, so mixed text counts as shaped.
bool ArabicShaper::IsShaped(std::u32string_view text) {
    for (char32_t cp : text)
        if (IsPresentationForm(cp)) return true;
    return false;
}

bool ArabicShaper::IsShaped(std::string_view text) {
    return IsShaped(Utf8::Decode(text));
}

std::string ArabicShaper::shape(std::string_view str, bool showTashkeel, bool useHinduNumbers) {
    const std::u32string logical = Utf8::Decode(str);
    if (IsShaped(logical)) return std::string(str);
    std::u32string visual;
    visual.reserve(logical.size());
    size_t start = 0;
    while (true) {
        const size_t end = logical.find(U'\n', start);
        const std::u32string_view line = std::u32string_view(logical).substr(
            start, end == std::u32string::npos ? std::u32string::npos : end - start);
        ShapeLine(line, showTashkeel, useHinduNumbers, visual);
        // A final '\n' leads to one more pass over an empty line, so the text keeps its last
        // break.
        if (end == std::u32string::npos) break;
        visual.push_back(U'\n');
        start = end + 1;
    }
    return Utf8::Encode(visual);
}

}  // namespace engine
