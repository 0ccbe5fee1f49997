#pragma once

#include <string>

#include "WordSources.h"

// The reviewed closed-class words (pronouns, particles, prepositions with their suffixes,
// adverbs, numbers): the dictionaries hardly list them and their many clitic forms thin out
// the usage counts, so they come from a list of our own.
namespace function_words {

// "spelling<TAB>vowelled" a line, '#' starting a comment line. Each spelling becomes a corpus
// word with its reading (a reviewed word's own reading stays). Throws std::runtime_error on an
// unreadable file, or naming the line, on a malformed one: a field missing, a reading whose
// letters are not the spelling's, a spelling given twice.
void Add(const std::string& path, CorpusForms& forms);

}  // namespace function_words
