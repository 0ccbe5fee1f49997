#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Lexicon.h"

class Speller;
class SubtitleCounts;
class UsageEvidence;

// One spelling of the corpus of accepted words: why it is there (data/Corpus.h's
// CorpusEvidence bits) and, when known, how it is read.
struct CorpusForm {
    int evidence = 0;
    std::u32string vowelled;  // shadda before its vowel; empty: no reading known
    std::int64_t count = 0;   // how often people write this very spelling (subtitles)
};
// By spelling: letters as written, hamza seats and ى kept, no marks.
using CorpusForms = std::map<std::u32string, CorpusForm>;

// The corpus: what a swipe is paid for as a bonus word. A form is in on evidence that people
// write it (the subtitle lists, the web-text word list, with a speller's consent), as a word of
// the dictionaries that is in use, or as a regular form of a reviewed word; a form made by
// affix rules alone, a rare word and a name are not.
namespace word_sources {

// What the sources vouch for.
struct Sources {
    const Lexicon* lexicon = nullptr;
    const Speller* speller = nullptr;
    const Speller* second = nullptr;  // none: not asked
    const UsageEvidence* webText = nullptr;
    const SubtitleCounts* subtitles = nullptr;
};

// Whether a word is in use: written itself, or with enough of its family (clitic and suffix
// forms) in the subtitle lists or the web-text list. A dictionary word without it is rare.
bool InUse(const Sources& s, std::u32string_view word);

// Reviewed words with their reviewed readings, and their regular forms (clitics, the article,
// pronoun suffixes, plurals, the accusative and the dual, verb persons) that a speller accepts.
void AddReviewed(const Sources& s, CorpusForms& forms);
// Every form of the subtitle lists and the web-text list that the first speller accepts as
// written; of 3 to 7 letters.
void AddWritten(const Sources& s, CorpusForms& forms);
// The thesaurus words in use, with their dictionary readings, and the accusative and the dual
// of its nouns in use, where the speller accepts them: one rule for every noun.
void AddLexicon(const Sources& s, CorpusForms& forms);
// Hunspell word list (affix flags stripped): stems in use that the second speller accepts too.
// Throws when unreadable.
void AddSpellingList(const Sources& s, const std::string& path, CorpusForms& forms);
// dictd index: single-word headwords in use; phrases are skipped. Throws when unreadable.
void AddDictionaryIndex(const Sources& s, const std::string& path, CorpusForms& forms);
// An answer of a level or set, with its reading.
void AddAnswer(const std::u32string& word, const std::u32string& vowelled, CorpusForms& forms);
// Every word of the meanings and clues: the speller accepted each.
void AddItemWords(const Lexicon& lexicon, CorpusForms& forms);

// Where two spellings differ only by a hamza seat on an alef, a swipe of the bare one finds the
// other (data/WordFold.h), so only the better vouched one is kept: أنا over the typed انا, ابن
// over a typed إبن. A reviewed spelling always stays.
void KeepBestSeats(CorpusForms& forms);

// Keeps the words that one of the wheels spells (folded, each slot once): no other word can
// ever be swiped, and the rest would only weigh on the copy every first launch makes.
void KeepSpellable(const std::vector<std::string>& wheels, CorpusForms& forms);

// Every spelling a line: spelling, folded, evidence bits, subtitle count, reading. Throws when
// the file cannot be written.
void WriteReport(const CorpusForms& forms, const std::string& path);

// The regular forms of a word that fit a wheel, each with its reading when the word's own is
// known and the form's follows from it (empty otherwise): و ف ب ل ك before, the article,
// pronoun suffixes, feminine and sound plural endings, the accusative and the dual of a noun,
// past and present persons of a verb.
std::vector<std::pair<std::u32string, std::u32string>> RegularForms(const LexiconWord& word);
// The accusative (ـًا) and the dual of a noun, with readings as RegularForms gives them.
std::vector<std::pair<std::u32string, std::u32string>> CaseAndNumberForms(const LexiconWord& word);

}  // namespace word_sources
