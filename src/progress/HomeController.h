#pragma once

#include "game/BaseController.h"

// Controller of a menu scene: settings, play and quit buttons.
class HomeController : public BaseController {
  public:
    static constexpr int PLAY = 0;
    static constexpr int SETTINGS = 1;

    void OnClick(int index);
    void QuitBtn();
    std::string TypeName() const override { return "HomeController"; }
};
