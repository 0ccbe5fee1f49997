#pragma once

#include <array>

namespace engine {
class Random;
}

// The five daily challenges: word-set id ranges by word length and their renewal.
class DailyChallenge {
  public:
    struct IdRange {
        int first;  // inclusive
        int end;    // exclusive
    };
    // By word length 3 .. 7; challenge n plays length n + 2. The random levels use the same.
    static constexpr std::array<IdRange, 5> kRanges = {
        IdRange{0, 16}, IdRange{16, 186}, IdRange{186, 597}, IdRange{597, 965}, IdRange{965, 1027}};
    // "DL_available" of challenge 1, and the last one.
    static constexpr int kFirst = 3, kLast = 7;

    // "Daily1" .. "Daily5" each get a set id of their length, uniformly drawn.
    static void DrawChallenges(engine::Random& random);
    // Challenge 1 next, the daily progress gone, five new challenges.
    static void Renew(engine::Random& random);
};
