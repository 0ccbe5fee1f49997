#pragma once

#include <cstdint>
#include <map>
#include <set>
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
    std::u32string stem;      // the known word it is a form of, for review
};
// By spelling: letters as written, hamza seats and ى kept, no marks.
using CorpusForms = std::map<std::u32string, CorpusForm>;

// The corpus: what a swipe is paid for as a bonus word. A form is in on evidence that people
// write it (the subtitle lists, the web-text word list) as a regular form of a word the
// dictionaries know and people use, or as a regular form of a reviewed word; a form made by
// affix rules alone, a rare word and a name are not.
namespace word_sources {

// What the sources vouch for.
struct Sources {
    const Lexicon* lexicon = nullptr;
    const Speller* speller = nullptr;
    const Speller* second = nullptr;  // none: not asked
    const UsageEvidence* webText = nullptr;
    const SubtitleCounts* subtitles = nullptr;
    // The stems of the spelling list; none: not asked.
    const std::set<std::u32string>* spellingStems = nullptr;
    // When given: for every known word, how many of its forms the subtitles and the web text
    // hold (for review).
    std::map<std::u32string, std::pair<int, int>>* usage = nullptr;
};

// Reviewed words with their reviewed readings, and their regular forms (clitics, the article,
// pronoun suffixes, plurals, the accusative and the dual, verb persons) that a speller accepts.
void AddReviewed(const Sources& s, CorpusForms& forms);
// The known words in use and their forms people write. Known: the thesaurus's words, the
// reviewed ones, the words of meanings and clues, and the dictionary's single-word headwords
// that the spelling list has as stems (a stem only the spelling list has is often a fragment or
// a rare word; a three-letter headword with a long vowel inside, a name). In use: reviewed, or
// written in the article or with an ending (a name takes neither) in enough of its forms in
// dialogue (the subtitle lists) or web text; or a stem of both spelling lists that people write
// very often (ذلك، لقد). A written form is a word as a regular form of a known word in use that a
// speller accepts (a web-text-only form when the word is in common use in dialogue). The
// accusative and the dual of every noun in common use are words too, where a speller accepts
// them. Two-letter words give their forms with the article and pronouns (الشك، معه). Throws when
// the dictionary index cannot be read.
void AddKnownWords(const Sources& s, const std::string& dictionaryIndex, CorpusForms& forms);
// The stems of a Hunspell word list, affix flags stripped. Throws when unreadable.
std::set<std::u32string> SpellingStems(const std::string& path);
// Marks the corpus spellings that are stems of the spelling list.
void MarkSpellingList(const std::set<std::u32string>& stems, CorpusForms& forms);
// An answer of a level or set, with its reading.
void AddAnswer(const std::u32string& word, const std::u32string& vowelled, CorpusForms& forms);
// Every word of the meanings and clues, which the check looks up: kept for the meanings' sake,
// it pays a swipe only when other evidence makes it a word (data/Corpus.h's kPays).
void AddItemWords(const Lexicon& lexicon, CorpusForms& forms);

// Where two spellings differ only by a hamza seat on an alef, a swipe of the bare one finds the
// other (data/WordFold.h), so only the better vouched one is kept: أنا over the typed انا, ابن
// over a typed إبن; a seat people write a hundred times less often than another is a
// misspelling of it; of ى and ي, which a swipe takes for one another, the better vouched or
// more written spelling is shown. A reviewed spelling always stays.
void KeepBestSeats(CorpusForms& forms);

// Keeps the words that one of the wheels spells (folded, each slot once): no other word can
// ever be swiped, and the rest would only weigh on the copy every first launch makes.
void KeepSpellable(const std::vector<std::string>& wheels, CorpusForms& forms);

// Every spelling a line: spelling, folded, evidence bits, subtitle count, reading, stem. Throws
// when the file cannot be written. Then every known word: "@", the word, its forms in the
// subtitles, in web text.
void WriteReport(const CorpusForms& forms,
                 const std::map<std::u32string, std::pair<int, int>>& usage,
                 const std::string& path);

// The object pronouns after a verb's past and present forms: words only where people write them.
std::vector<std::u32string> ObjectForms(const LexiconWord& word);
// The regular forms of a word that fit a wheel, each with its reading when the word's own is
// known and the form's follows from it (empty otherwise): و ف ب ل ك before, the article,
// pronoun suffixes, feminine and sound plural endings, the accusative and the dual of a noun,
// past and present persons of a verb.
// Only with all: the forms people's writing must vouch for (the feminine and sound plural
// endings, which not every noun takes, and the rare persons ن، تن، تما).
std::vector<std::pair<std::u32string, std::u32string>> RegularForms(const LexiconWord& word,
                                                                    bool all);
// The accusative (ـًا) and the dual of a noun, with readings as RegularForms gives them.
std::vector<std::pair<std::u32string, std::u32string>> CaseAndNumberForms(const LexiconWord& word);

}  // namespace word_sources
