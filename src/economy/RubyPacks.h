#pragma once

#include <array>

// The shop's ruby packs: what each credits, the store's product id, and the price the desktop's
// simulated store asks (a release build's store sets its own prices).
struct RubyPack {
    int rubies;
    const char* productId;
    const char* simulatedPrice;
};

inline constexpr std::array<RubyPack, 4> kRubyPacks{{{250, "rubies_250", "0.99 US$"},
                                                     {750, "rubies_750", "2.99 US$"},
                                                     {1500, "rubies_1500", "4.99 US$"},
                                                     {2000, "rubies_2000", "5.99 US$"}}};

// The pack that credits this many rubies, or null.
inline const RubyPack* FindRubyPack(int rubies) {
    for (const RubyPack& pack : kRubyPacks)
        if (pack.rubies == rubies) return &pack;
    return nullptr;
}
