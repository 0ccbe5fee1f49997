#pragma once

#include "ui/Dialog.h"

class PauseDialog : public Dialog {
  public:
    // Build index where quitting the game screen goes: the level list, named and reached as
    // from the win dialog.
    static constexpr int kQuitSceneIndex = 3;

    void Start() override;
    void OnContinueClick();
    void OnQuitClick();
    void OnShareClick();
    void OnHowToPlayClick();
    std::string TypeName() const override { return "PauseDialog"; }
};
