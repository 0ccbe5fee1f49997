/*
 * Forwards each frame's Time::unscaledDeltaTime to AdNetworks::Advance, which moves the simulated
 * network and any platform tick.
 */
#include "engine/platform/AdNetworkClock.h"

#include "engine/core/Time.h"
#include "engine/platform/AdNetworks.h"

namespace engine {

void AdNetworkClock::Update() {
    AdNetworks::Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
