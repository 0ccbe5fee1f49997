#pragma once

#include "ui/KeyCode.h"
#include "ui/MyButton.h"

// Goes to the scene after sceneIndex behind the loading screen; with useKeyCode its key acts
// as a press (the back button of a list screen). The group buttons of the home screen also
// choose the group with Mode before their click loads the pack list.
class ButtonGotoScene : public MyButton {
  public:
    static constexpr float kLoadDelay = 0.5f;

    int sceneIndex = 0;
    bool useScreenFader = false;  // kept as a scene setting; the loading screen is always used
    bool useKeyCode = false;
    KeyCode keyCode = KeyCode::Escape;

    void OnButtonClick() override;
    // Loads build index sceneIndex + 1.
    void LoadLevel();
    // Group choice: the group to show and the first pack of it that the pack list unlocks;
    // campaign mode from now on.
    void Mode(int val);

    void Update() override;
    std::string TypeName() const override { return "ButtonGotoScene"; }
};
