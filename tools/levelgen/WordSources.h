#pragma once

#include <set>
#include <string>
#include <vector>

#include "Lexicon.h"

class Speller;
class UsageEvidence;

// The corpus of accepted words, folded (data/WordFold.h) as the game looks them up.
namespace word_sources {

// Hunspell word list: affix flags and counts stripped. Throws when unreadable. With a second
// speller, only the words it accepts too: a stem the first list alone knows is seldom a word.
void AddSpellingList(const std::string& path, std::set<std::u32string>& words,
                     const Speller* second = nullptr);
// dictd index: the headword is the first tab-separated field; phrases are skipped.
void AddDictionaryIndex(const std::string& path, std::set<std::u32string>& words);
// Forms of 3 to 7 letters seen in web text that the speller accepts with its affix rules.
void AddSeenForms(const UsageEvidence& evidence, const Speller& speller,
                  std::set<std::u32string>& words);
// Every word of the meanings and clues: the speller accepted each.
void AddItemWords(const Lexicon& lexicon, std::set<std::u32string>& words);
// The ordinary forms of the vocabulary that fit a wheel: و ف ب ل ك before, the article,
// pronoun suffixes, feminine and sound plural endings, past and present conjugations; kept
// when the speller accepts them, and the second speller too when there is one.
void AddInflections(const Lexicon& lexicon, const Speller& speller, std::set<std::u32string>& words,
                    const Speller* second = nullptr);

// Keeps the words that one of the wheels spells (folded, each slot once): no other word can
// ever be swiped, and the rest would only weigh on the copy every first launch makes.
void KeepSpellable(const std::vector<std::string>& wheels, std::set<std::u32string>& words);

}  // namespace word_sources
