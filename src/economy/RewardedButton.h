#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class TimerText;

// A rewarded-video button with a countdown until the next video may be watched.
class RewardedButton : public engine::Component {
  public:
    engine::Node* content = nullptr;
    engine::Node* adAvailableTextHolder = nullptr;
    TimerText* timerText = nullptr;
    static constexpr const char* ACTION_NAME = "rewarded_video";
    bool isEventAttached = false;

    void OnClick();
    void ShowTimerText(int time);
    void OnCountDownComplete();

    void Start() override;
    std::string TypeName() const override { return "RewardedButton"; }

  private:
    engine::Subscription countDown_;
};
