#pragma once

#include <string>

#include "ui/MyButton.h"

// An on/off button: each click flips it and shows the matching sprite.
class TButton : public MyButton {
  public:
    bool isOn = false;
    std::string on;   // sprite while on
    std::string off;  // sprite while off

    bool IsOn() const { return isOn; }
    void IsOn(bool value);

    void OnButtonClick() override;
    std::string TypeName() const override { return "TButton"; }
};
