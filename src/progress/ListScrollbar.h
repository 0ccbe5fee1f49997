#pragma once

#include "engine/core/Component.h"

namespace engine {
class Node;
}

class ListScroll;

// The bar beside a scrolling list that says there is more and where the view is: hidden while
// the list fits, its handle as long as the share of the list in view and as far down as the
// view has scrolled. The handle hangs in this node's rectangle (the track).
class ListScrollbar : public engine::Component {
  public:
    ListScroll* scroll = nullptr;
    engine::Node* handle = nullptr;
    // The shortest handle, so a long list still has one to see.
    static constexpr float kMinHandle = 40;

    void LateUpdate() override;
    std::string TypeName() const override { return "ListScrollbar"; }
    bool shown() const { return shown_; }
    float handleHeight() const { return handleHeight_; }
    float handleTop() const { return handleTop_; }

  private:
    bool shown_ = false;
    float handleHeight_ = 0, handleTop_ = 0;  // from the track's top, canvas units
};
