#pragma once

#include "engine/core/Component.h"

// Keeps count of the claimed rubies not yet landed on the balance, in memory and in the store.
// A claim lowers the bonus progress at once, so whatever is still owed when the flight is cut
// short is credited rather than lost: when the scene goes, or at the next start when the
// process ended.
class RubyPayout : public engine::Component {
  public:
    int owed() const { return owed_; }
    void Owe(int rubies);
    // One ruby landed: credited, and owed one fewer, in one flush.
    void Landed();
    // At start-up: pays what a claim of an earlier process left in flight.
    static void PayLeftOver();

    void OnDestroy() override;
    std::string TypeName() const override { return "RubyPayout"; }

  private:
    static void Settle(int rubies);

    int owed_ = 0;
};
