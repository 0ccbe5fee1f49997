/*
 * Checks that installed ad layers are handed out in place of the simulated ones, that Advance
 * reaches the installed tick callback, and that installing nulls restores the simulated object for
 * all three interfaces.
 */
#include "engine/platform/AdNetworks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/SimulatedAdNetwork.h"

TEST(AdNetworks, APlatformsOwnLayersReplaceTheSimulatedOnesUntilRemoved) {
    using engine::AdNetworks;
    engine::SimulatedAdNetwork& simulated = AdNetworks::Simulated();
    auto ads = std::make_unique<engine::SimulatedAdNetwork>();
    auto videos = std::make_unique<engine::SimulatedAdNetwork>();
    auto placements = std::make_unique<engine::SimulatedAdNetwork>();
    // The plain pointers are taken first, because the owning ones are empty once moved into
    // InstallPlatform.
    engine::AdSdk* a = ads.get();
    engine::VideoAdSdk* v = videos.get();
    engine::PlacementAdSdk* p = placements.get();
    std::vector<float> ticks;
    AdNetworks::InstallPlatform(std::move(ads), std::move(videos), std::move(placements),
                                [&](float s) { ticks.push_back(s); });

    EXPECT_EQ(&AdNetworks::Ads(), a);
    EXPECT_EQ(&AdNetworks::Videos(), v);
    EXPECT_EQ(&AdNetworks::Placements(), p);
    EXPECT_EQ(&AdNetworks::Simulated(), &simulated);
    AdNetworks::Advance(0.25f);
    EXPECT_EQ(ticks, std::vector<float>{0.25f});

    // This also drops the tick callback, which refers to the local ticks vector and must not stay
    // installed after the test.
    AdNetworks::InstallPlatform(nullptr, nullptr, nullptr);
    EXPECT_EQ(&AdNetworks::Ads(), static_cast<engine::AdSdk*>(&simulated));
    EXPECT_EQ(&AdNetworks::Videos(), static_cast<engine::VideoAdSdk*>(&simulated));
    EXPECT_EQ(&AdNetworks::Placements(), static_cast<engine::PlacementAdSdk*>(&simulated));
    AdNetworks::Advance(0.5f);
    EXPECT_EQ(ticks.size(), 1u);
}
