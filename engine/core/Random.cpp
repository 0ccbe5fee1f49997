/*
 * Produces pseudo-random numbers from a state that Seed fills and NextBits advances, so equal
 * seeds and equal calls give equal results. Default is one shared generator, seeded from the
 * steady clock on first use.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances seed by reference, so the words differ and cannot all be zero, a state the
    // generator would never leave.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: small, fast and the same everywhere.
std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range draws nothing and leaves the state unchanged.
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t x;
    do x = NextBits();
    while (x >= limit);
    // For Range(-2, 3) the span is 5, so remainders 0 to 4 give -2 to 2.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(x % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // The divisor is one less than in Value, so the largest draw makes u 1.
    const float u = static_cast<float>(NextBits() >> 40) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

Random& Random::Default() {
    static Random shared(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}

}  // namespace engine
