#pragma once

#include "ui/Dialog.h"

class PauseDialog : public Dialog {
  public:
    // Build index of the world list, where quitting the game screen goes.
    static constexpr int kQuitSceneIndex = 2;

    void Start() override;
    void OnContinueClick();
    void OnQuitClick();
    void OnShareClick();
    void OnHowToPlayClick();
    std::string TypeName() const override { return "PauseDialog"; }
};
