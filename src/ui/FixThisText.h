#pragma once

#include <string>

#include "engine/core/Component.h"

// Shapes the Arabic text of the label it sits on once, when the scene starts: labels typed in
// reading order in the layout are drawn joined and right to left.
class FixThisText : public engine::Component {
  public:
    std::string TestString;

    void Start() override;
    std::string TypeName() const override { return "FixThisText"; }
};
