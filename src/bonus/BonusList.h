#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The bonus words of one level in collection order, each word once however it was spelt: words
// are told apart by their folded letters, as the answer check tells them, so a word swiped with
// a bare alef and again with its hamza seat is one word, collected and paid once.
class BonusList {
  public:
    // A stored list; a later spelling of a word already listed is dropped (lists kept before
    // words were compared folded may hold both). Empty words are dropped too.
    void Restore(const std::vector<std::u32string>& stored);
    // Lists the word when it is new; false when it (in any spelling) is listed already.
    bool Add(const std::u32string& word);
    bool Contains(std::u32string_view word) const;

    const std::vector<std::u32string>& words() const { return words_; }
    std::size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }

  private:
    std::vector<std::u32string> words_;
    std::unordered_set<std::u32string> keys_;
};
