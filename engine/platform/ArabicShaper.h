#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns logical-order text into what a renderer that neither joins nor reorders can draw:
// Arabic letters in their contextual presentation forms (lam-alef as one ligature), every line
// in left-to-right display order. Built on GNU FriBidi.
class ArabicShaper {
  public:
    // UTF-8 in and out. showTashkeel keeps the vowel marks; useHinduNumbers writes the
    // digits 0-9 as Arabic-Indic digits. Lines (split at '\n') are shaped one by one.
    // Text that already holds presentation forms is returned unchanged, so shaping an
    // already shaped string by accident does not reverse it a second time.
    static std::string shape(std::string_view str, bool showTashkeel, bool useHinduNumbers);

    // True when text holds Arabic presentation forms (the shaper's output).
    static bool IsShaped(std::u32string_view text);
    static bool IsShaped(std::string_view text);

    // The Arabic vowel and Quranic marks that showTashkeel = false drops.
    static bool IsTashkeel(char32_t cp);
};

}  // namespace engine
