#pragma once

#include "engine/core/Component.h"

// The two numbers of the bonus-word reward: words needed, and words collected since the last
// claim. The reward dialog loads them from the progress store.
class ExtraProgress : public engine::Component {
  public:
    float target = 5;

    float current() const { return current_; }
    void current(float value) { current_ = value; }

    std::string TypeName() const override { return "ExtraProgress"; }

  private:
    float current_ = 0;
};
