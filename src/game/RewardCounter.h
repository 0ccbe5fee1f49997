#pragma once

#include "engine/core/Component.h"

// Counts a win display's reward label up from 0 to the amount paid (" +N"), then gives it a
// short pulse. The label holds the final text before and after the count.
class RewardCounter : public engine::Component {
  public:
    static constexpr float kCountTime = 0.6f;
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseTime = 0.12f;

    void Play(int amount);
    std::string TypeName() const override { return "RewardCounter"; }
};
