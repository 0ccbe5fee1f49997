#pragma once

#include <string>
#include <string_view>

// Arabic text helpers of the generator: code points inside, UTF-8 at the edges.
namespace text {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

// The marks the game drops (data/WordFold.h): vowel and other combining marks, tatweel.
bool IsMark(char32_t c);
// Hamza to yeh (U+0621..U+064A) without tatweel.
bool IsLetter(char32_t c);
bool AllLetters(std::u32string_view word);
std::u32string Plain(std::u32string_view vowelled);
std::string Plain(std::string_view vowelledUtf8);
// The letters the game compares words by (data/WordFold.h).
std::u32string Fold(std::u32string_view word);
// Answers of one level never share it (data/WordFold.h).
std::u32string SwipeKey(std::u32string_view word);

// Two items of one meaning with the same key say the same word: folded, a final ي or ى dropped
// (مُتَبَقٍّ and مُتَبَقِّي).
std::u32string ItemKey(std::u32string_view item);

std::string_view Trim(std::string_view s);
// A word of a sentence without the punctuation around it (قَالَ: لَا، «لِمَاذَا؟»).
std::u32string_view WithoutPunctuation(std::u32string_view word);

}  // namespace text
