#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// While the picked-letter hint waits for a cell, says what to do and offers to cancel: the
// banner stands where the word preview shows, and gives way to it during a swipe. The back key
// cancels it.
class PickModeBanner : public engine::Component {
  public:
    engine::Node* banner = nullptr;
    std::function<bool()> modeOn;     // some cell waits to be picked
    std::function<bool()> previewOn;  // the word preview is showing
    std::function<void()> cancel;     // every cell leaves the mode

    void Update() override;
    std::string TypeName() const override { return "PickModeBanner"; }

    // The caption and the cancel button's label.
    static constexpr const char* kInstruction = "اختر خانة لكشف حرفها";
    static constexpr const char* kCancel = "إلغاء";

  private:
    bool shown_ = false;
};
