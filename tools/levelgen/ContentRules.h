#pragma once

#include <array>

// The shape of the content the game relies on; the builder follows it and the check enforces it.
namespace rules {

struct Group {
    int world;
    int firstPack;
    int lastPack;  // 0: open-ended
    int minWheel, maxWheel;
    int minAnswers, maxAnswers;
};
inline constexpr std::array<Group, 3> kGroups{{
    {1, 1, 17, 3, 4, 3, 5},
    {2, 18, 143, 5, 5, 4, 7},
    {3, 144, 0, 6, 7, 5, 10},
}};

struct SetRange {
    int length;
    int first, last;
};
inline constexpr std::array<SetRange, 5> kSetRanges{{
    {3, 0, 15},
    {4, 16, 185},
    {5, 186, 596},
    {6, 597, 964},
    {7, 965, 1026},
}};

inline constexpr int kMinAnswerLetters = 3;
inline constexpr int kMaxAnswerLetters = 7;
// No word is an answer in more campaign levels than this.
inline constexpr int kMaxCampaignUses = 8;
// In the packs from the start no answer comes back: the opening levels must not feel the same.
inline constexpr int kOpeningPacks = 3;
inline constexpr int kOpeningUses = 1;
// Past the opening packs the first group still plays to children: a word comes back in few of
// its levels.
inline constexpr int kFirstGroupUses = 4;
// A level shares at most one answer with each of the levels just before it, or the same
// anagram trio (حمل، محل، حلم) returns every few levels; a few may, where the vocabulary
// leaves no other choice (per mille of the campaign).
inline constexpr int kRecentLevels = 10;
inline constexpr int kMaxNearRepeatsPerMille = 10;
// A wheel is that of at most two campaign levels, this many levels apart.
inline constexpr int kMaxWheelUses = 2;
inline constexpr int kWheelGap = 100;
// The mean answer length of the last group: long words are its payoff.
inline constexpr double kLastGroupMeanLetters = 4.5;
// A word is one of at most this share of the random sets of one length (at least one set).
inline constexpr int kMaxSetSharePercent = 5;
inline int MaxSetUses(int sets) {
    return sets * kMaxSetSharePercent / 100 > 1 ? sets * kMaxSetSharePercent / 100 : 1;
}
// The game draws this many words of a larger set: a set holds no more, so that its base word
// is always dealt.
inline constexpr int kSetWords = 8;
// The vocabulary the campaign should reach (a figure of the check, not a rule of it).
inline constexpr int kDistinctAnswersTarget = 2500;
// A clue that says no more than the meaning: at most this share of the answers (per mille).
inline constexpr int kMaxClueAsMeaningPerMille = 20;
// Evidence bands by family size in the frequent-word list: band 1 is the commonest. A word
// below the last band is an answer only when reviewed.
inline constexpr std::array<int, 3> kBandFloors{20, 10, 5};
inline int Band(int familySize) {
    for (size_t i = 0; i < kBandFloors.size(); ++i) {
        if (familySize >= kBandFloors[i]) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(kBandFloors.size()) + 1;
}
// The rarest band each group draws from: harder groups reach rarer words.
inline constexpr std::array<int, 3> kGroupBands{2, 3, 3};
inline constexpr int kMinCorpusLetters = 2;
inline constexpr int kMaxCorpusLetters = 8;

}  // namespace rules
