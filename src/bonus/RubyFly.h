#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

class RubyPayout;

// One flying ruby of a bonus claim: when it reaches the balance it shrinks away and credits
// one ruby.
class RubyFly : public engine::Component {
  public:
    // The claim this ruby belongs to (told when it lands); may be absent.
    engine::Weak<RubyPayout> payout;

    void OnMoveComplete();
    std::string TypeName() const override { return "RubyFly"; }

  private:
    bool landed_ = false;
};
