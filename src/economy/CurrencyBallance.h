#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Shows the ruby balance on its node's label, with the coin effect whenever the shown value
// changes (not when a screen first shows it).
class CurrencyBallance : public engine::Component {
  public:
    static constexpr float kEffectLifetime = 0.7f;

    void Awake() override;
    void OnDestroy() override;
    void OnBalanceChanged() { UpdateBalance(); }
    void UpdateBalance();
    std::string TypeName() const override { return "CurrencyBallance"; }

  private:
    engine::Subscription changed_;
};
