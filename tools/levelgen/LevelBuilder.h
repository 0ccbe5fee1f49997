#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Lexicon.h"

class SubtitleCounts;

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
    // A vocabulary too small for the counts (the test fixture) takes its levels and sets in
    // turn again, with no cap on a word's levels; otherwise such a vocabulary is an error.
    bool reuseWheels = false;
    // Words without a reviewed entry may be answers (their reading and meaning come unchecked
    // from the thesaurus): only for a vocabulary that has no reviewed data (the test fixture).
    bool unreviewedAnswers = false;
    // How often people write each word; none: the frequent-word families alone rank them.
    const SubtitleCounts* usage = nullptr;
};

struct LevelContent {
    std::vector<LevelRow> levels;
    std::vector<SetRow> sets;
    int setsOnCampaignWheels = 0;  // random sets whose wheel is a campaign level's
    // Where the vocabulary made the builder step back from a rule, for the build log.
    std::vector<std::string> notes;
};

// Campaign levels and word sets from the vocabulary. Every level and set is built around a base
// word whose letters are exactly its wheel (its longest answer); the other answers are words the
// wheel spells, one of each shorter length where the vocabulary has one, commoner words in the
// earlier levels of a group. The variety rules of rules:: hold: a word's levels are capped, a
// wheel comes back at most once and far later, a level shares at most one answer with each of
// the levels just before it. Throws std::runtime_error when the vocabulary cannot fill a group
// or a set range.
LevelContent BuildLevels(const Lexicon& lexicon, const BuildOptions& options);
