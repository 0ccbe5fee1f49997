#pragma once

#include <cstdint>

namespace engine {

// Seedable random source; the same seed gives the same sequence on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1).
    float Value();
    std::uint64_t NextBits();

    // The process's shared source, seeded from --seed (or from the clock when none is given).
    static Random& Default();

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace engine
