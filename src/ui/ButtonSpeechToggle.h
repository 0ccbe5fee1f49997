#pragma once

#include "ui/TButton.h"

// The settings switch of "speak_words": found answers are spoken when it is on.
class ButtonSpeechToggle : public TButton {
  public:
    void Start() override;
    void OnButtonClick() override;
    std::string TypeName() const override { return "ButtonSpeechToggle"; }
};
