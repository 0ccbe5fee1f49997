#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// Keeps the wheel still while a full-screen advert plays over the screen: its "Covered" child,
// shown exactly while the advert is up, switches the swipe handler off. (The back key under an
// advert is the advert's: the application keeps it from the scenes.)
class AdvertGuard : public engine::Component {
  public:
    engine::Node* covered = nullptr;

    // Under parent; lineDrawer may be null (a screen without a wheel).
    static AdvertGuard& Build(engine::Node& parent, engine::Node* lineDrawer);

    void Update() override;
    std::string TypeName() const override { return "AdvertGuard"; }
};
