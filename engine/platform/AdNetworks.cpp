/*
 * Chooses between the simulated advert network and the platform's layers. Each accessor checks its
 * own platform slot on every call and falls back to the simulated network, so a platform may
 * supply only some of the layers. Both holders are function-local statics, built on first use.
 */
#include "engine/platform/AdNetworks.h"

#include "engine/platform/SimulatedAdNetwork.h"

namespace engine {

namespace {

std::unique_ptr<SimulatedAdNetwork>& Network() {
    static std::unique_ptr<SimulatedAdNetwork> network;
    // The check runs on every call, so after Install(nullptr) the next use makes a fresh default
    // network.
    if (!network) network = std::make_unique<SimulatedAdNetwork>();
    return network;
}

// A platform's real networks, when it has installed them.
struct PlatformNetworks {
    std::unique_ptr<AdSdk> ads;
    std::unique_ptr<VideoAdSdk> videos;
    std::unique_ptr<PlacementAdSdk> placements;
    std::function<void(float)> tick;
};

PlatformNetworks& Platform() {
    static PlatformNetworks platform;
    return platform;
}

}  // namespace

AdSdk& AdNetworks::Ads() {
    if (auto& ads = Platform().ads) return *ads;
    return *Network();
}

VideoAdSdk& AdNetworks::Videos() {
    if (auto& videos = Platform().videos) return *videos;
    return *Network();
}

PlacementAdSdk& AdNetworks::Placements() {
    if (auto& placements = Platform().placements) return *placements;
    return *Network();
}

SimulatedAdNetwork& AdNetworks::Simulated() {
    return *Network();
}

void AdNetworks::Install(std::unique_ptr<SimulatedAdNetwork> network) {
    // Destroys the previous network; references taken from it earlier must not be used afterwards.
    Network() = std::move(network);
}

void AdNetworks::InstallPlatform(std::unique_ptr<AdSdk> ads, std::unique_ptr<VideoAdSdk> videos,
                                 std::unique_ptr<PlacementAdSdk> placements,
                                 std::function<void(float)> tick) {
    // Replaces all four slots together, so leaving out tick also removes the one installed before.
    Platform() = {std::move(ads), std::move(videos), std::move(placements), std::move(tick)};
}

void AdNetworks::Advance(float seconds) {
    // The simulated network advances even when platform layers are installed, and is created here
    // if nothing has used it yet.
    Network()->Advance(seconds);
    if (Platform().tick) Platform().tick(seconds);
}

}  // namespace engine
