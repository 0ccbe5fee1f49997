#pragma once

#include <string>
#include <vector>

#include "Editorial.h"
#include "UsageEvidence.h"
#include "Vowelling.h"

class Speller;

// A playable word: plain letters as written (hamza seats kept), its dictionary vowelling, the
// evidence of its use, and a meaning and a clue drawn from the sense groups of the same reading.
struct LexiconWord {
    std::u32string plain;
    std::u32string vowelled;
    vowelling::Pos pos = vowelling::Pos::Noun;
    int score = 0;          // family size in the frequent-word list
    bool everyday = false;  // reviewed as a word a child knows
    bool reviewed = false;  // reading, meaning and clue come from the editorial data
    std::string meaning;    // UTF-8, items separated by " - "
    std::string clue;
    std::vector<std::u32string> clueItems;  // folded, to keep the clues of a level apart
};

struct LexiconSources {
    std::string thesaurus;  // "word|count" / "(pos)|synonym|..." with vowelled synonyms
    const UsageEvidence* evidence = nullptr;
    const Speller* speller = nullptr;  // items of meanings must spell; none: not checked
    const Editorial* editorial = nullptr;
};

class Lexicon {
  public:
    // Throws std::runtime_error when the thesaurus cannot be read.
    static Lexicon Build(const LexiconSources& sources);

    // Sorted by plain form.
    const std::vector<LexiconWord>& words() const { return words_; }
    // Every single word of the thesaurus (headwords and members) and every reviewed word, by
    // plain form and part of speech, with the reading chosen for it when it has one (plain,
    // vowelled, pos and reviewed only): the words whose regular forms are words too.
    const std::vector<LexiconWord>& vocabulary() const { return vocabulary_; }

  private:
    std::vector<LexiconWord> words_;
    std::vector<LexiconWord> vocabulary_;
};
