#pragma once

#include <string>

#include "economy/AdSettings.h"
#include "engine/core/Component.h"
#include "engine/platform/VideoAdSdk.h"

// Controller of the video-advert service. Kept across scenes.
class VideoAdsController : public engine::Component {
  public:
    std::string VideoAdID = AdSettings::kVideoGameId;
    std::string ZoneID = "rewardedVideo";
    static inline VideoAdsController* instance = nullptr;

    bool isVideo_RewardAvailable();
    bool isVideo_interstitialAvailable();
    // An empty zone is the service's default placement.
    void Show_Video_Reward(const std::string& zone);
    void Show_Video_Interstitial();
    void AdCallbackhandler(engine::VideoAdSdk::ShowResult result);
    // Stops game time while an advert of the service is on screen.
    engine::Routine WaitForAd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~VideoAdsController() override;
    std::string TypeName() const override { return "VideoAdsController"; }
};
