#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// The strip kept for the banner says it is advert space only while adverts may show there:
// once they are paid away it stays a plain strip.
class AdSpaceCaption : public engine::Component {
  public:
    engine::Node* caption = nullptr;

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "AdSpaceCaption"; }
};
