#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/platform/PurchaseSdk.h"
#include "ui/Dialog.h"

namespace engine {
class Label;
}

// The ruby shop. Its packs are bought through the platform's store: rubies are credited only
// when the store reports the purchase done, and the status line says how a purchase ended.
class ShopDialog : public Dialog {
  public:
    static constexpr int kRemoveAdsBonus = 5000;

    // The status line (may be absent).
    engine::Label* status = nullptr;

    void OnBuyProduct(const std::string& id);
    void ShowRewardVideo();
    void removeads();
    void _250_rubies();
    void _750_rubies();
    void _1500_rubies();
    void _2000_rubies();
    // Asks the store for the pack of this many rubies.
    void BuyPack(int rubies);
    std::string TypeName() const override { return "ShopDialog"; }

    // What the status line says after a purchase of this many rubies ended so.
    static std::string OutcomeText(engine::PurchaseSdk::Result result, int rubies);
    static constexpr const char* kBusyText = "عملية شراء أخرى لم تنتهِ بعد";
    // What it says when the video asked for will not play.
    static constexpr const char* kNoVideoText = "لا يوجد فيديو الآن، حاول لاحقاً";
    static constexpr const char* kVideoRemovedText = "لا فيديوهات بعد إزالة الإعلانات";

  private:
    void SetStatus(const std::string& text);

    engine::Subscription videoUnavailable_;
};
