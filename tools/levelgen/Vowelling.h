#pragma once

#include <optional>
#include <string>
#include <vector>

// Dictionary vowelling of one word, as an answer's vowelled form must carry it.
namespace vowelling {

enum class Pos { Verb, Noun };

// The form cleaned up: tatweel dropped, a doubled identical mark written once, a bare initial
// alef that carries fatha or damma given its hamza (أ), and a form-IV verbal noun's initial
// kasra alef written إ. Nothing when the form cannot be an entry: a mark with no letter, a
// shadda on the first letter (left over from a dropped article), two different vowels on one
// letter, or a letter other than the last and the long vowels without a mark.
std::optional<std::u32string> Normalise(std::u32string_view form);

// Why a stored vowelled form breaks the rules, or empty when it keeps them.
std::string Fault(std::u32string_view form);

// Whether the form reads as the part of speech: a past-tense verb ends on a vowel (or on a long
// alef), a dictionary noun never ends on a plain fatha.
bool ReadsAs(std::u32string_view form, Pos pos);

// Whether a word of a meaning or clue carries any vowel mark.
bool HasVowels(std::u32string_view word);
// Why the words of a meaning or clue are unevenly vowelled, or empty: a word with marks that
// leaves a letter bare (beyond its last letter, a long vowel, an alef and the article's lam
// before a doubled sun letter), or a bare word beside vowelled ones.
std::string TextFault(const std::vector<std::u32string>& items);

}  // namespace vowelling
