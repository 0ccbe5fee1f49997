#include "economy/NetworkAdvertService.h"

#include "economy/Admob_Controler.h"
#include "economy/AdsManager.h"
#include "economy/RewardVideo.h"
#include "engine/core/Log.h"

NetworkAdvertService::~NetworkAdvertService() {
    if (AdvertService::instance == this) AdvertService::instance = nullptr;
}

void NetworkAdvertService::Awake() {
    AdvertService::instance = this;
}

void NetworkAdvertService::OnDestroy() {
    if (AdvertService::instance == this) AdvertService::instance = nullptr;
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
