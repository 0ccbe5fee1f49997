#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

// A button whose every click plays the button sound first; subclasses add the action.
class MyButton : public engine::Component {
  public:
    engine::Button* button = nullptr;  // the own node's button when not set

    void Start() override;
    void OnDestroy() override;
    virtual void OnButtonClick();
    std::string TypeName() const override { return "MyButton"; }

  private:
    engine::Subscription click_;
};
