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
    int group3Packs = 0;  // 0: as many as distinct wheels allow
};

struct LevelContent {
    std::vector<LevelRow> levels;
    std::vector<SetRow> sets;
};

// Campaign levels and word sets from the vocabulary: the commonest wheels come first; a
// vocabulary too small for a range reuses its wheels in turn.
LevelContent BuildLevels(const Lexicon& lexicon, const BuildOptions& options);
