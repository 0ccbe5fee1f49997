#pragma once

#include "engine/core/Component.h"

// Counts a win display's reward label up from 0 to the amount paid (" +N"). The label holds the
// final text before and after the count.
class RewardCounter : public engine::Component {
  public:
    static constexpr float kCountTime = 0.6f;

    void Play(int amount);
    std::string TypeName() const override { return "RewardCounter"; }
};
