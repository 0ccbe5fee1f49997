#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Lexicon.h"

struct LevelRow {
    int world, pack, level, index;
    std::string base, wheel, answer;
    int score;
    std::string vowelled;
};

struct SetRow {
    int id, length, index;
    std::string wheel, word;
    int score;
    std::string vowelled;
};

struct BuildOptions {
    std::uint32_t seed = 20260401;
    int levelsPerPack = 8;
    int group3Packs = 0;  // 0: 60
    // A vocabulary too small for the counts (the test fixture) takes its wheels in turn again,
    // with no cap on a word's levels; otherwise such a vocabulary is an error.
    bool reuseWheels = false;
    // Words without a reviewed entry may be answers (their reading and meaning come unchecked
    // from the thesaurus): only for a vocabulary that has no reviewed data (the test fixture).
    bool unreviewedAnswers = false;
};

struct LevelContent {
    std::vector<LevelRow> levels;
    std::vector<SetRow> sets;
    int setsOnCampaignWheels = 0;  // random sets that had to reuse a campaign wheel
};

// Campaign levels and word sets from the vocabulary. Group 1 draws on the commonest words (its
// first levels on everyday ones), each later group on rarer ones and bigger wheels; no word is
// an answer in more than rules::kMaxCampaignUses levels; the answers of a level never fold to
// the same letters, differ only by ة/ه, share a clue item, or name each other in a clue. Throws
// std::runtime_error when the vocabulary cannot fill a group or a set range.
LevelContent BuildLevels(const Lexicon& lexicon, const BuildOptions& options);
