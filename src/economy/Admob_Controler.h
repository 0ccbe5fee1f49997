#pragma once

#include <string>
#include <vector>

#include "economy/AdSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/AdSdk.h"

// Controller of the network that serves the banner, the interstitials and the shared
// rewarded video. Kept across scenes.
class Admob_Controler : public engine::Component {
  public:
    static inline Admob_Controler* instance = nullptr;

    engine::AdSdk::Handle bannerView = 0;  // 0: none
    std::string appId = AdSettings::kAdmobAppId;
    std::string bannerID = AdSettings::kAdmobBannerId;
    std::string interstitialID = AdSettings::kAdmobInterstitialId;
    std::string RewardAD_ID = AdSettings::kAdmobRewardedId;
    bool show_Banner = true;
    engine::AdSdk::Handle interstitial = 0;  // 0: none
    engine::AdSdk* rewardBasedVideo = nullptr;

    void RequestBanner();
    void showBanner();
    void Destroy_Banner();
    void RequestInterstitial();
    void showInterstitial();
    bool isAdmobInterstitialAvailable();
    void RequestRewardBasedVideo();
    bool isAdmobRewardAvailable();
    void Show_Admob_rewardVideo();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const engine::AdSdk::Reward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    // The text of a reported reward amount: the shortest form that reads back the same.
    static std::string AmountText(double amount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~Admob_Controler() override;
    std::string TypeName() const override { return "Admob_Controler"; }

  private:
    engine::AdSdk& sdk() const;
    std::vector<engine::Subscription> handlers_;
};
