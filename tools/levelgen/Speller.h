#pragma once

#include <memory>
#include <string>

class Hunspell;

// Spelling with the dictionary's affix rules: a word form is accepted when some stem of the
// word list with its allowed prefixes and suffixes makes it.
class Speller {
  public:
    // Throws std::runtime_error when either file cannot be read.
    Speller(const std::string& affixes, const std::string& words);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    bool Accepts(std::u32string_view word) const;

  private:
    std::unique_ptr<Hunspell> hunspell_;
};
