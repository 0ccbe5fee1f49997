#pragma once

#include "ui/MyButton.h"

// Marks the game as rated.
class ButtonRate : public MyButton {
  public:
    void OnButtonClick() override;
    std::string TypeName() const override { return "ButtonRate"; }
};
