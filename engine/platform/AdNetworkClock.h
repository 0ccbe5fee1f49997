#pragma once

#include "engine/core/Component.h"

namespace engine {

// Drives the advert networks' clock with real time, so adverts keep playing while game time
// is stopped. One per process, on an object that lives across scenes.
class AdNetworkClock : public Component {
  public:
    void Update() override;
    std::string TypeName() const override { return "AdNetworkClock"; }
};

}  // namespace engine
