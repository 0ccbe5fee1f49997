#include "economy/ShowRemoveAds.h"

#include "common/AdvertService.h"
#include "common/PrefCatalog.h"
#include "economy/CurrencyController.h"
#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapedLines.h"
#include "ui/DialogController.h"

engine::RectTransform* ShowRemoveAds::StatementRect() const {
    return RemoveadsStatment ? RemoveadsStatment->node().GetComponent<engine::RectTransform>()
                             : nullptr;
}

void ShowRemoveAds::Start() {
    if (const auto* rt = StatementRect()) statementAt_ = rt->anchoredPosition();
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
    // With no button under it the statement takes the panel's middle, not its top.
    const bool button =
        (StoreBtn && StoreBtn->activeSelf()) || (RemoveAdsBtn && RemoveAdsBtn->activeSelf());
    if (auto* rt = StatementRect())
        rt->SetAnchoredPosition(button ? statementAt_ : engine::Vec2{0, 0});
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
    DialogController::Adverts().Destroy_Banner();
    Refresh();
}

void ShowRemoveAds::SetStatement(const std::string& text) {
    if (!RemoveadsStatment) return;
    // Broken into lines at the label's width, each in reading order.
    const auto* rt = StatementRect();
    const float width = rt ? rt->size().x : 0;
    RemoveadsStatment->SetText(
        width > 0 ? engine::ShapedLines::Shape(text, RemoveadsStatment->font(),
                                               RemoveadsStatment->fontSize(), width)
                  : engine::ArabicShaper::shape(text, true, false));
}
