#pragma once

#include <string>

#include "ui/Dialog.h"

namespace engine {
class Label;
}

// Offers a number of rubies and pays them when it closes, however it closes.
class RewardedVideoDialog : public Dialog {
  public:
    engine::Label* amountText = nullptr;
    engine::Label* messageText = nullptr;
    // The message with "{0}" where the amount goes (logical order; shaped when shown).
    std::string messageFormat;

    void SetAmount(int amount);
    void Claim();
    void Close() override;
    // The amount shown, when it is a decimal integer.
    bool ShownAmount(int& amount) const;
    std::string TypeName() const override { return "RewardedVideoDialog"; }

  private:
    std::string amount_;
};
