#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

// The back key presses this screen's back button, unless a dialog is open (the dialog takes
// the key then).
class BackKey : public engine::Component {
  public:
    engine::Button* button = nullptr;

    void Update() override;
    std::string TypeName() const override { return "BackKey"; }
};
