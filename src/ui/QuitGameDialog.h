#pragma once

#include "ui/YesNoDialog.h"

// Asks before leaving the game; yes quits the application.
class QuitGameDialog : public YesNoDialog {
  public:
    void Start() override;
    void Quit();
    std::string TypeName() const override { return "QuitGameDialog"; }
};
