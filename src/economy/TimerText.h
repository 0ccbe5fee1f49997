#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A label on its own object that counts seconds up or down, once a second of game time.
class TimerText : public engine::Component {
  public:
    bool countUp = false;
    bool runOnStart = false;
    int timeValue = 0;  // seconds
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;
    engine::Event<> onCountDownComplete;
    bool isRunning = false;

    void SetTime(int value);
    void AddTime(int value);
    void Run();
    // The clock still applies one count at its next step, then ends.
    void Stop();
    void UpdateText();
    // timeValue as the label shows it.
    std::string Text() const;

    void Start() override;
    std::string TypeName() const override { return "TimerText"; }

  private:
    engine::Routine Clock();
};
