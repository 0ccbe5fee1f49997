#pragma once

#include "engine/core/Component.h"
#include "ui/KeyCode.h"

// A scene change without a button of its own (bound to a button's click, or to a key).
class GotoScene : public engine::Component {
  public:
    int sceneIndex = 0;
    bool useScreenFader = false;
    bool useKeyCode = false;
    KeyCode keyCode = KeyCode::Escape;

    void LoadScene();

    void Update() override;
    std::string TypeName() const override { return "GotoScene"; }
};
