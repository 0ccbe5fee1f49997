#pragma once

#include <array>
#include <string>

#include "data/Column.h"

// A word the game accepts as real (bonus words): one row for each spelling, keyed by the word
// folded (see WordFold) so that a swipe finds it with one indexed equality.
struct Corpus {
    std::string field1;  // folded: the key a swipe is looked up by
    int field2 = 0;      // how common the spelling is; the commonest of several comes first
    std::string field3;  // as written, hamza seats and ى kept: what the player is shown
    std::string field4;  // vowelled, shadda before its vowel; empty when no reading is known
    int field5 = 0;      // the evidence it was accepted on (CorpusEvidence bits)
};

template <>
struct RecordColumns<Corpus> {
    using R = Corpus;
    static constexpr std::array<Column<R>, 5> list{{
        {"field1", &R::field1},
        {"field2", &R::field2},
        {"field3", &R::field3},
        {"field4", &R::field4},
        {"field5", &R::field5},
    }};
};

// Why a spelling is in the corpus (Corpus::field5), strongest first.
namespace CorpusEvidence {
inline constexpr int kReviewed = 1;            // a reviewed word
inline constexpr int kReviewedInflection = 2;  // a regular form of a reviewed word
inline constexpr int kSubtitles = 4;           // written in film and television subtitles
inline constexpr int kWebText = 8;             // in the word list of forms seen in web text
inline constexpr int kDictionary = 16;         // a headword of the bilingual dictionary
inline constexpr int kThesaurus = 32;          // a vowelled reading of the thesaurus
inline constexpr int kSpellingList = 64;       // a stem of the spelling list
inline constexpr int kItemWord = 128;          // a word of a shown meaning or clue
inline constexpr int kFunctionWord = 256;      // a reviewed pronoun, particle, adverb or number
inline constexpr int kReviewedWritten = 512;   // a form people write, read by an editor
// What pays a swipe: a word of a meaning that nobody is seen to write, or a stem only the
// spelling list has, is kept for the meanings' sake but is no bonus word.
inline constexpr int kPays = kReviewed | kReviewedInflection | kFunctionWord | kReviewedWritten |
                             kSubtitles | kWebText | kDictionary | kThesaurus;
}  // namespace CorpusEvidence
