/*
 * Converts between UTF-8 and code points and reduces words to the forms they are compared by.
 * Marks, folding and swipe keys are left to WordFold, so the generator and the game agree on them.
 * The functions keep no state; those that return a view point into the caller's text, which must
 * outlive it.
 */
#include "Text.h"

#include "data/WordFold.h"
#include "engine/platform/Utf8.h"

namespace text {

std::u32string Decode(std::string_view utf8) {
    return engine::Utf8::Decode(utf8);
}

std::string Encode(std::u32string_view text) {
    return engine::Utf8::Encode(text);
}

bool IsMark(char32_t c) {
    return WordFold::IsMark(c);
}

bool IsLetter(char32_t c) {
    return c >= 0x0621 && c <= 0x064A && c != 0x0640;
}

bool AllLetters(std::u32string_view word) {
    for (char32_t c : word) {
        if (!IsLetter(c)) return false;
    }
    // An empty word fails, which is how blank lines of a word list get skipped.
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

std::u32string Fold(std::u32string_view word) {
    return WordFold::Fold(word);
}

std::u32string SwipeKey(std::u32string_view word) {
    return WordFold::SwipeKey(word);
}

std::u32string ItemKey(std::u32string_view item) {
    std::u32string key = Fold(Plain(item));
    // Without marks مُتَبَقٍّ is متبق and مُتَبَقِّي is متبقي; dropping one final yeh brings them
    // together.
    if (!key.empty() && (key.back() == U'ي' || key.back() == U'ى')) key.pop_back();
    return key;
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

std::u32string_view WithoutPunctuation(std::u32string_view word) {
    // Vowel marks are not in this set, so the vowel on a last letter survives.
    constexpr std::u32string_view kPunctuation = U":.…!؟?«»\"'،؛()";
    while (!word.empty() && kPunctuation.find(word.front()) != word.npos) word.remove_prefix(1);
    while (!word.empty() && kPunctuation.find(word.back()) != word.npos) word.remove_suffix(1);
    return word;
}

}  // namespace text
