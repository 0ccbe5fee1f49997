#pragma once

#include <string_view>

#include "ui/MyButton.h"

// Plays the current scene again, after a yes/no question when asked to.
class ButtonReplay : public MyButton {
  public:
    // "Do you want to replay the game ?"
    static constexpr std::string_view kTitle = "إعادة اللعب";
    static constexpr std::string_view kConfirmText = "هل تريد إعادة اللعب؟";

    bool showConfirmDialog = false;
    bool useScreenFader = false;

    void OnButtonClick() override;
    void Replay();
    std::string TypeName() const override { return "ButtonReplay"; }
};
