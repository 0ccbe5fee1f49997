#pragma once

#include <set>
#include <string>
#include <vector>

#include "Lexicon.h"
#include "WordSources.h"

// Forms people write that the wheels spell, each read by an editor: the rules that admit a
// written form by its word's evidence miss weak verbs' persons, broken plurals and the nouns
// only web text has, and let names and colloquial spellings through; a reader tells them apart.
namespace written_forms {

struct Verdicts {
    std::set<std::u32string> words;    // real forms a literate player knows
    std::set<std::u32string> silent;   // of those, the ones whose made reading is wrong
    std::set<std::u32string> refused;  // not words, colloquial, names, rare classical words
};

// "spelling<TAB>verdict[<TAB>note]" a line, the verdict "word", "silent" (a word whose reading
// the editor found wrong), "no" or "rare"; '#' starts a comment line. Throws std::runtime_error on
// an unreadable file, or naming the line, on a malformed one: a field missing, an unknown verdict,
// a spelling that is not letters, a spelling given twice.
Verdicts Read(const std::string& path);

// Each word becomes a paid corpus word, read like the regular form of a reviewed word of the
// vocabulary (Lexicon::vocabulary) it is, when it is one, and otherwise not read at all; a refused
// spelling leaves the corpus unless it is a reviewed word itself.
void Apply(const Verdicts& verdicts, const std::vector<LexiconWord>& vocabulary,
           CorpusForms& forms);

}  // namespace written_forms
