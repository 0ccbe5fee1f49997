/*
 * Sells ruby packs, offers a rewarded video and reports outcomes on the status line. Each pack
 * method passes its ruby count to BuyPack, which finds the product, asks the store and credits the
 * count once the purchase is reported done.
 */
#include "economy/ShopDialog.h"

#include "common/AdvertService.h"
#include "common/PrefCatalog.h"
#include "economy/CurrencyController.h"
#include "economy/RewardVideo.h"
#include "economy/RubyPacks.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Purchases.h"
#include "engine/ui/Label.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"

using Result = engine::PurchaseSdk::Result;

void ShopDialog::OnBuyProduct(const std::string& id) {
    (void)id;
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void ShopDialog::ShowRewardVideo() {
    SetStatus("");
    // A video that will not play is said on the status line: the button seemed dead.
    engine::Weak<ShopDialog> self(*this);
    // Subscribed before the request because a refusal for removed adverts is raised inside that
    // call. Assigning to the one member replaces the earlier subscription, so repeated presses
    // keep a single listener.
    videoUnavailable_ = RewardVideo::VideoUnavailable.Add([self](bool removed) {
        if (ShopDialog* shop = self.get())
            shop->SetStatus(removed ? kVideoRemovedText : kNoVideoText);
    });
    DialogController::Adverts().showRewardVideoAdmob();
}

void ShopDialog::removeads() {
    PrefCatalog::SetInt(PrefCatalog::RemoveAds, 1);
    DialogController::Adverts().Destroy_Banner();
    // The credit saves the preference store, which also flushes the switch set above.
    CurrencyController::CreditBalance(kRemoveAdsBonus);
}

void ShopDialog::_250_rubies() {
    BuyPack(250);
}

void ShopDialog::_750_rubies() {
    BuyPack(750);
}

void ShopDialog::_1500_rubies() {
    BuyPack(1500);
}

void ShopDialog::_2000_rubies() {
    BuyPack(2000);
}

std::string ShopDialog::OutcomeText(Result result, int rubies) {
    switch (result) {
        case Result::Purchased:
            return "أضيفت " + std::to_string(rubies) + " ياقوتة إلى رصيدك";
        case Result::Cancelled:
            return "ألغيت عملية الشراء ولم يُدفع شيء";
        case Result::Failed:
            break;
    }
    return "تعذّر إتمام الشراء ولم يُدفع شيء";
}

void ShopDialog::BuyPack(int rubies) {
    // The count must match a pack exactly: 750 finds rubies_750, while 800 finds null and ends
    // here with a log line.
    const RubyPack* pack = FindRubyPack(rubies);
    if (!pack) {
        engine::Log::Error("Shop: no pack of " + std::to_string(rubies) + " rubies");
        return;
    }
    engine::PurchaseSdk& store = engine::Purchases::Store();
    // While another purchase is pending, nothing new is sent and its callback is left alone.
    if (store.busy()) {
        SetStatus(kBusyText);
        return;
    }
    SetStatus("");
    // The credit does not depend on the shop still being open: the player has paid.
    engine::Weak<ShopDialog> self(*this);
    const bool started = store.Purchase(pack->productId, [self, rubies](Result result) {
        if (result == Result::Purchased) CurrencyController::CreditBalance(rubies);
        if (ShopDialog* shop = self.get()) shop->SetStatus(OutcomeText(result, rubies));
    });
    // A purchase that never started is reported with the same text as a failed one.
    if (!started) SetStatus(OutcomeText(Result::Failed, rubies));
}

void ShopDialog::SetStatus(const std::string& text) {
    if (status) status->SetText(engine::ArabicShaper::shape(text, true, false));
}
