#pragma once

#include <functional>
#include <memory>

#include "engine/platform/AdSdk.h"
#include "engine/platform/PlacementAdSdk.h"
#include "engine/platform/VideoAdSdk.h"

namespace engine {

class SimulatedAdNetwork;

// The process's advert networks. On the desktop all three are one simulated network; a platform
// with real networks installs its three layers instead.
class AdNetworks {
  public:
    static AdSdk& Ads();
    static VideoAdSdk& Videos();
    static PlacementAdSdk& Placements();
    // The simulated network in use (made on first use).
    static SimulatedAdNetwork& Simulated();
    // Replaces the network (tests: a fresh one with its own settings).
    static void Install(std::unique_ptr<SimulatedAdNetwork> network);
    // The platform's own layers (Android: the networks' SDKs over JNI). Ads(), Videos() and
    // Placements() hand them out from then on; Simulated() stays for the driver. tick runs
    // in Advance, once a frame on the main thread (the layers deliver their callbacks there).
    // Null layers go back to the simulated network.
    static void InstallPlatform(std::unique_ptr<AdSdk> ads, std::unique_ptr<VideoAdSdk> videos,
                                std::unique_ptr<PlacementAdSdk> placements,
                                std::function<void(float)> tick = {});
    // Moves the networks' clock on; called once a frame with real (unscaled) time.
    static void Advance(float seconds);
};

}  // namespace engine
