/*
 * Forwards the screens' advert calls to live components: AdsManager for interstitials and rewarded
 * videos, RewardVideo for the direct video path, Admob_Controler for the banner. Each target is
 * looked up at the moment of the call, so when it is absent the request ends as a logged warning.
 */
#include "economy/NetworkAdvertService.h"

#include "economy/Admob_Controler.h"
#include "economy/AdsManager.h"
#include "economy/RewardVideo.h"
#include "engine/core/Log.h"
#include "ui/DialogController.h"

NetworkAdvertService::~NetworkAdvertService() {
    Withdraw();
}

void NetworkAdvertService::OnDestroy() {
    Withdraw();
}

void NetworkAdvertService::Withdraw() {
    // Clears the link only while it still points here, so another service registered since stays
    // in place.
    if (DialogController::instance && DialogController::instance->adverts == this)
        DialogController::instance->adverts = nullptr;
}

void NetworkAdvertService::showRewardVideo() {
    if (AdsManager::instance)
        AdsManager::instance->showRewardVideo();
    else
        engine::Log::Warning("Adverts: no advert facade");
}

void NetworkAdvertService::showRewardVideoAdmob() {
    if (RewardVideo::instance)
        RewardVideo::instance->showRewardVideoAdmob();
    else
        engine::Log::Warning("Adverts: no rewarded video component");
}

void NetworkAdvertService::Destroy_Banner() {
    if (Admob_Controler::instance)
        Admob_Controler::instance->Destroy_Banner();
    else
        engine::Log::Warning("Adverts: no banner network");
}

void NetworkAdvertService::showAD() {
    if (AdsManager::instance)
        AdsManager::instance->showAD();
    else
        engine::Log::Warning("Adverts: no advert facade");
}
