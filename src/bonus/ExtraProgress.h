#pragma once

#include <string>

#include "engine/core/Component.h"

// The two numbers of the bonus-word reward: words needed, and words collected since the last
// claim. The reward dialog loads them from the progress store.
class ExtraProgress : public engine::Component {
  public:
    float target = 5;

    float current() const { return current_; }
    void current(float value) { current_ = value; }

    // What the bonus button and the reward dialog show: "3/5" on the way; once the target is
    // met, the full count, and how many rewards wait when more than one does ("5/5 ×8" for 41
    // words against 5), never a count past its target.
    static std::string Caption(int current, int target);
    // The full count alone ("5/5" for 41 words against 5), for a card that names the waiting
    // rewards in words of its own.
    static std::string Count(int current, int target);
    // Rewards that can be claimed now, one after the other.
    static int Waiting(int current, int target) {
        return target > 0 && current > 0 ? current / target : 0;
    }

    std::string TypeName() const override { return "ExtraProgress"; }

  private:
    float current_ = 0;
};
