#pragma once

#include <set>
#include <string>

// Plain words of the spelling dictionary and the bilingual dictionary's headwords, for the
// corpus of accepted words.
namespace word_sources {

// Hunspell word list: affix flags and counts stripped. Throws when unreadable.
void AddSpellingList(const std::string& path, std::set<std::u32string>& words);
// dictd index: the headword is the first tab-separated field; phrases are skipped.
void AddDictionaryIndex(const std::string& path, std::set<std::u32string>& words);

}  // namespace word_sources
