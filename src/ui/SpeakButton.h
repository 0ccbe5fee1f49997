#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A speaker button: its click speaks word (vowelled, logical order) through the word speaker.
// It plays no click sound of its own, which would cover the word's start.
class SpeakButton : public engine::Component {
  public:
    std::u32string word;

    void Awake() override;
    void Speak();
    std::string TypeName() const override { return "SpeakButton"; }

  private:
    engine::Subscription click_;
};
