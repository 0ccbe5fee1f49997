#pragma once

#include <optional>
#include <string>

// The level database's list of accepted words, as the answer check asks it.
class WordCorpus {
  public:
    // The corpus spelling of a swiped word, or nothing when the corpus does not hold it (or the
    // look-up failed: a swipe never ends the game).
    virtual std::optional<std::u32string> Find(const std::u32string& swiped) = 0;

  protected:
    ~WordCorpus() = default;
};
