#pragma once

#include <optional>
#include <string>

// The level database's list of accepted words, as the answer check asks it.
class WordCorpus {
  public:
    // The corpus spelling of a swiped word, or nothing when the corpus does not hold it (or the
    // look-up failed: a swipe never ends the game).
    virtual std::optional<std::u32string> Find(const std::u32string& swiped) = 0;
    // A corpus word vowelled, as it is spoken (shadda before its vowel), or empty when no
    // reading of it is known: such a word is not spoken at all rather than read as bare
    // consonants.
    virtual std::u32string Reading(const std::u32string&) { return {}; }

  protected:
    ~WordCorpus() = default;
};
