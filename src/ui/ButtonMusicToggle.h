/*
 * A toggle button tied to whether the music is enabled.
 */
#pragma once

#include "ui/TButton.h"

class ButtonMusicToggle : public TButton {
  public:
    void Start() override;
    void OnButtonClick() override;
    std::string TypeName() const override { return "ButtonMusicToggle"; }
};
