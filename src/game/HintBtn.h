#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ExistingDBScript;

// The clue button of a row: opens the dictionary panel with the row's word masked and its clue,
// free of charge.
class HintBtn : public engine::Component {
  public:
    // The row's dictionary button, found among the siblings' subtrees when created.
    ExistingDBScript* EDBS = nullptr;

    void Awake() override;
    void OnPress();
    std::string TypeName() const override { return "HintBtn"; }

  private:
    engine::Subscription click_;
};
