#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// The simulated store's own sheet: while a purchase waits for an answer it covers the screen
// with the product, its price and the buy and cancel buttons, as a platform store would.
class StoreSheetView : public engine::Component {
  public:
    engine::Node* sheet = nullptr;
    engine::Label* product = nullptr;
    engine::Label* price = nullptr;

    void Update() override;
    std::string TypeName() const override { return "StoreSheetView"; }

    // Builds the sheet under parent and puts the shop's packs on sale in the simulated store.
    static engine::Node& Build(engine::Node& parent);

  private:
    void BuildCard();

    std::string shown_;
};
