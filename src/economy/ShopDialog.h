#pragma once

#include <string>

#include "ui/Dialog.h"

// The ruby shop. No payment happens anywhere: the packs credit their rubies directly.
class ShopDialog : public Dialog {
  public:
    static constexpr int kRemoveAdsBonus = 5000;

    void OnBuyProduct(const std::string& id);
    void ShowRewardVideo();
    void removeads();
    void _250_rubies();
    void _750_rubies();
    void _1500_rubies();
    void _2000_rubies();
    std::string TypeName() const override { return "ShopDialog"; }
};
