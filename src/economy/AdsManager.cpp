#include "economy/AdsManager.h"

#include "common/PrefCatalog.h"
#include "economy/Admob_Controler.h"
#include "economy/CurrencyController.h"
#include "economy/SingleInstance.h"
#include "economy/VideoAdsController.h"
#include "engine/core/Log.h"

void AdsManager::Awake() {
    RegisterSingle(instance, *this);
}

void AdsManager::OnDestroy() {
    UnregisterSingle(instance, *this);
}

// Objects freed without a destroy (a process ending) leave no dangling instance.
AdsManager::~AdsManager() {
    UnregisterSingle(instance, *this);
}

void AdsManager::showAD() {
    // Removed adverts stay removed; only the videos the player asks for still play.
    if (PrefCatalog::GetInt(PrefCatalog::RemoveAds) == 1) return;
    auto* admob = Admob_Controler::instance;
    if (!admob) {
        engine::Log::Warning("Adverts: no interstitial network");
        return;
    }
    admob->showInterstitial();
}

void AdsManager::showRewardVideo() {
    if (auto* admob = Admob_Controler::instance) {
        if (admob->isAdmobRewardAvailable()) {
            admob->Show_Admob_rewardVideo();
            return;
        }
    }
    if (auto* videos = VideoAdsController::instance; videos && videos->isVideo_RewardAvailable())
        videos->Show_Video_Reward("");
}

void AdsManager::RewardUser_VideoAD() {
    engine::Log::Info("Rewaed user here");
    CurrencyController::CreditBalance(kVideoReward);
    VideoWatched.Raise();
}
