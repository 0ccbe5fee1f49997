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
inline constexpr int kMaxCampaignUses = 12;
// The packs from the start draw only on words a child knows, and there a word is an answer in
// at most kOpeningUses levels: the opening levels must not feel the same.
inline constexpr int kOpeningPacks = 3;
inline constexpr int kOpeningUses = 2;
// Past the opening packs the first group still plays to children: a word comes back in few of
// its levels, and never within kFirstGroupGap levels of its last one, or the same anagram trio
// (حمل، محل، حلم) returns every few levels.
inline constexpr int kFirstGroupUses = 4;
inline constexpr int kFirstGroupGap = 6;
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
