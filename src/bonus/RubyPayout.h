#pragma once

#include "engine/core/Component.h"

// Keeps count of the claimed rubies not yet landed on the balance. A claim lowers the bonus
// progress at once, so whatever is still owed when the flight is cut short (the scene goes)
// is credited then rather than lost.
class RubyPayout : public engine::Component {
  public:
    int owed() const { return owed_; }
    void Owe(int rubies) { owed_ += rubies; }
    // One ruby landed (and was credited by it).
    void Landed() {
        if (owed_ > 0) --owed_;
    }

    void OnDestroy() override;
    std::string TypeName() const override { return "RubyPayout"; }

  private:
    int owed_ = 0;
};
