#pragma once

#include <string>
#include <vector>

// A playable word: plain letters, its commonest vowelled form, its commonness score (how often
// it occurs in the thesaurus), its meaning and a clue that never contains the word.
struct LexiconWord {
    std::u32string plain;
    std::u32string vowelled;
    int score = 0;
    std::string meaning;  // UTF-8, items separated by " - ", "|" for a blank inside an item
    std::string clue;
};

// The vocabulary read from a thesaurus in the "word|count" / "(pos)|synonym|..." format whose
// synonyms carry full vowel marks.
class Lexicon {
  public:
    // Throws std::runtime_error when the file cannot be read.
    static Lexicon FromThesaurus(const std::string& path);

    // Sorted by plain form.
    const std::vector<LexiconWord>& words() const { return words_; }

  private:
    std::vector<LexiconWord> words_;
};
