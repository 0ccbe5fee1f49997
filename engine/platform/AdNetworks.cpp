#include "engine/platform/AdNetworks.h"

#include "engine/platform/SimulatedAdNetwork.h"

namespace engine {

namespace {

std::unique_ptr<SimulatedAdNetwork>& Network() {
    static std::unique_ptr<SimulatedAdNetwork> network;
    if (!network) network = std::make_unique<SimulatedAdNetwork>();
    return network;
}

}  // namespace

AdSdk& AdNetworks::Ads() {
    return *Network();
}

VideoAdSdk& AdNetworks::Videos() {
    return *Network();
}

PlacementAdSdk& AdNetworks::Placements() {
    return *Network();
}

SimulatedAdNetwork& AdNetworks::Simulated() {
    return *Network();
}

void AdNetworks::Install(std::unique_ptr<SimulatedAdNetwork> network) {
    Network() = std::move(network);
}

void AdNetworks::Advance(float seconds) {
    Network()->Advance(seconds);
}

}  // namespace engine
