#pragma once

#include <memory>

#include "engine/platform/AdSdk.h"
#include "engine/platform/PlacementAdSdk.h"
#include "engine/platform/VideoAdSdk.h"

namespace engine {

class SimulatedAdNetwork;

// The process's advert networks. On the desktop all three are one simulated network.
class AdNetworks {
  public:
    static AdSdk& Ads();
    static VideoAdSdk& Videos();
    static PlacementAdSdk& Placements();
    // The simulated network in use (made on first use).
    static SimulatedAdNetwork& Simulated();
    // Replaces the network (tests: a fresh one with its own settings).
    static void Install(std::unique_ptr<SimulatedAdNetwork> network);
    // Moves the networks' clock on; called once a frame with real (unscaled) time.
    static void Advance(float seconds);
};

}  // namespace engine
