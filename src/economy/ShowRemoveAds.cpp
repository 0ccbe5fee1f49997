#include "economy/ShowRemoveAds.h"

#include "common/AdvertService.h"
#include "common/PrefCatalog.h"
#include "economy/CurrencyController.h"
#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Label.h"

void ShowRemoveAds::Start() {
    const bool enough = CurrencyController::GetBalance() >= kPrice;
    if (StoreBtn) StoreBtn->SetActive(!enough);
    if (RemoveAdsBtn) RemoveAdsBtn->SetActive(enough);
    SetStatement(enough ? confirmStatement : shortStatement);
}

void ShowRemoveAds::YesBtn() {
    // The balance may have dropped since the panel opened: no rubies, no removal.
    if (!CurrencyController::DebitBalance(kPrice)) {
        if (StoreBtn) StoreBtn->SetActive(true);
        if (RemoveAdsBtn) RemoveAdsBtn->SetActive(false);
        SetStatement(shortStatement);
        return;
    }
    PrefCatalog::SetInt(PrefCatalog::RemoveAds, 1);
    engine::PreferenceStore::Instance().Save();
    // Paid for: the banner goes now, not at the next start.
    AdvertService::Get().Destroy_Banner();
    if (RemoveAdsBtn) RemoveAdsBtn->SetActive(false);
    SetStatement(doneStatement);
}

void ShowRemoveAds::SetStatement(const std::string& text) {
    if (RemoveadsStatment)
        RemoveadsStatment->SetText(engine::ArabicShaper::shape(text, true, false));
}
