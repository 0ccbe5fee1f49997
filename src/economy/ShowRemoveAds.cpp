#include "economy/ShowRemoveAds.h"

#include "common/AdvertService.h"
#include "common/PrefCatalog.h"
#include "economy/CurrencyController.h"
#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Label.h"

void ShowRemoveAds::Start() {
    Refresh();
    // A pack bought while the panel shows (in the shop) changes what it can offer.
    changed_ = CurrencyController::onBalanceChanged.Add([this] { Refresh(); });
}

void ShowRemoveAds::OnDestroy() {
    changed_.Reset();
}

bool ShowRemoveAds::Removed() {
    return PrefCatalog::GetInt(PrefCatalog::RemoveAds) == 1;
}

void ShowRemoveAds::Refresh() {
    // Once paid for, the panel only says so: the adverts are never sold twice.
    const bool removed = Removed();
    const bool enough = CurrencyController::GetBalance() >= kPrice;
    if (StoreBtn) StoreBtn->SetActive(!removed && !enough);
    if (RemoveAdsBtn) RemoveAdsBtn->SetActive(!removed && enough);
    SetStatement(removed ? doneStatement : enough ? confirmStatement : shortStatement);
}

void ShowRemoveAds::YesBtn() {
    // The balance may have dropped since the panel opened: no rubies, no removal.
    if (Removed() || !CurrencyController::DebitBalance(kPrice)) {
        Refresh();
        return;
    }
    PrefCatalog::SetInt(PrefCatalog::RemoveAds, 1);
    engine::PreferenceStore::Instance().Save();
    // Paid for: the banner goes now, not at the next start.
    AdvertService::Get().Destroy_Banner();
    Refresh();
}

void ShowRemoveAds::SetStatement(const std::string& text) {
    if (RemoveadsStatment)
        RemoveadsStatment->SetText(engine::ArabicShaper::shape(text, true, false));
}
