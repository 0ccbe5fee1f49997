/*
 * Declares a button whose click opens the Pause dialog.
 */
#pragma once

#include "ui/MyButton.h"

class ButtonPause : public MyButton {
  public:
    void OnButtonClick() override;
    std::string TypeName() const override { return "ButtonPause"; }
};
