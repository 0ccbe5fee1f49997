#include "economy/ShopDialog.h"

#include "economy/AdvertService.h"
#include "economy/CurrencyController.h"
#include "progress/PrefCatalog.h"
#include "ui/Sound.h"

void ShopDialog::OnBuyProduct(const std::string& id) {
    (void)id;
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void ShopDialog::ShowRewardVideo() {
    AdvertService::Get().showRewardVideoAdmob();
}

void ShopDialog::removeads() {
    PrefCatalog::SetInt(PrefCatalog::RemoveAds, 1);
    AdvertService::Get().Destroy_Banner();
    CurrencyController::CreditBalance(kRemoveAdsBonus);
}

void ShopDialog::_250_rubies() {
    CurrencyController::CreditBalance(250);
}

void ShopDialog::_750_rubies() {
    CurrencyController::CreditBalance(750);
}

void ShopDialog::_1500_rubies() {
    CurrencyController::CreditBalance(1500);
}

void ShopDialog::_2000_rubies() {
    CurrencyController::CreditBalance(2000);
}
