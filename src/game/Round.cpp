/*
 * Decides what a swiped word is in the current level and keeps which answers are found. Load fills
 * three index-aligned lists, Check compares folded keys before it turns to the corpus, and
 * MarkFound records a find. Check changes nothing itself, so a repeated swipe stays an Answer
 * until the caller marks its row.
 */
#include "game/Round.h"

#include <algorithm>

#include "data/WordFold.h"
#include "game/WordCorpus.h"

void Round::Load(std::vector<std::u32string> answers) {
    answers_ = std::move(answers);
    keys_.clear();
    keys_.reserve(answers_.size());
    for (const auto& a : answers_) keys_.push_back(WordFold::Fold(std::u32string_view(a)));
    found_.assign(answers_.size(), false);
}

Round::Outcome Round::Check(std::u32string_view swiped) const {
    Outcome out;
    if (swiped.empty()) return out;
    const std::u32string key = WordFold::Fold(swiped);
    // If rows 1 and 3 fold alike, row 1 is returned first, row 3 once 1 is marked, and row 1 as
    // AlreadyFound when both are.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] != key) continue;
        // Of answers that fold alike, the first one still hidden; else the first.
        if (out.row < 0) out.row = static_cast<int>(i);
        if (!found_[i]) {
            out.row = static_cast<int>(i);
            break;
        }
    }
    if (out.row >= 0) {
        const auto row = static_cast<std::size_t>(out.row);
        out.kind = found_[row] ? Kind::AlreadyFound : Kind::Answer;
        out.word = answers_[row];
        return out;
    }
    // The length is that of the folded key, while the lookup takes the word as swiped.
    if (!corpus_ || key.size() < kMinBonusLetters) return out;
    if (auto spelling = corpus_->Find(std::u32string(swiped))) {
        out.kind = Kind::Bonus;
        out.word = std::move(*spelling);
    }
    return out;
}

void Round::MarkFound(int row) {
    if (Has(row)) found_[static_cast<std::size_t>(row)] = true;
}

bool Round::IsFound(int row) const {
    return Has(row) && found_[static_cast<std::size_t>(row)];
}

bool Round::IsComplete() const {
    // True for a round with no answers as well.
    return std::all_of(found_.begin(), found_.end(), [](bool f) { return f; });
}

int Round::FoundReward(int row) const {
    return Has(row) && answer(row).size() >= kPayingLetters ? kFoundRubies : 0;
}

std::u32string Round::Reading(const std::u32string& word) const {
    const auto it = readings_.find(word);
    if (it != readings_.end()) return it->second;
    return corpus_ ? corpus_->Reading(word) : std::u32string();
}
