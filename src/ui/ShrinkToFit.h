#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

// Keeps the one-line label of its node inside the node's width: a text that grew wider (a
// balance or a letter count of more digits) is drawn in a smaller font, never below
// `minimumShare` of the label's own size, and in its own size again once it fits.
class ShrinkToFit : public engine::Component {
  public:
    float minimumShare = 0.6f;

    void Start() override;
    void LateUpdate() override;
    // Fits the text now (also done each frame the text or the width changed).
    void Fit();
    std::string TypeName() const override { return "ShrinkToFit"; }

  private:
    engine::Label* label_ = nullptr;
    int ownSize_ = 0;
    std::string fittedText_;
    float fittedWidth_ = -1;
};
