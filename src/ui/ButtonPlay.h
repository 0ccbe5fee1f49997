#pragma once

#include "ui/MyButton.h"

// Goes to a scene by build index.
class ButtonPlay : public MyButton {
  public:
    int gotoIndex = 1;
    bool useScreenFader = false;

    void OnButtonClick() override;
    std::string TypeName() const override { return "ButtonPlay"; }
};
