/*
 * Keeps two containers in step: the set of folded keys decides whether a word is new, and the
 * vector holds the spelling that came first, in order of arrival.
 */
#include "bonus/BonusList.h"

#include "data/WordFold.h"

void BonusList::Restore(const std::vector<std::u32string>& stored) {
    words_.clear();
    keys_.clear();
    words_.reserve(stored.size());
    keys_.reserve(stored.size());
    for (const auto& w : stored) Add(w);
}

bool BonusList::Add(const std::u32string& word) {
    if (word.empty() || !keys_.insert(WordFold::Fold(std::u32string_view(word))).second)
        return false;
    words_.push_back(word);
    return true;
}

bool BonusList::Contains(std::u32string_view word) const {
    return keys_.contains(WordFold::Fold(word));
}
