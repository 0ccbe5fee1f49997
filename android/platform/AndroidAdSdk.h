#pragma once

#include <map>
#include <string>

#include "engine/platform/AdSdk.h"

namespace harf::android {

// The banner, interstitial and rewarded-video network through HarfAds.java, which wraps the
// network's Android SDK. Handles are the Java side's object numbers; its callbacks come back
// through OnEvent on the game thread (AndroidEventQueue).
class AndroidAdSdk : public engine::AdSdk {
  public:
    static AndroidAdSdk* instance;
    AndroidAdSdk();
    ~AndroidAdSdk() override;

    void Initialize(const std::string& appId) override;
    Handle CreateBanner(const std::string& unitId) override;
    void LoadBanner(Handle banner) override;
    void ShowBanner(Handle banner) override;
    void DestroyBanner(Handle banner) override;
    Handle CreateInterstitial(const std::string& unitId) override;
    void LoadInterstitial(Handle interstitial) override;
    bool IsInterstitialLoaded(Handle interstitial) const override;
    void ShowInterstitial(Handle interstitial) override;
    void LoadRewardedVideo(const std::string& unitId) override;
    bool IsRewardedVideoLoaded() const override;
    void ShowRewardedVideo() override;

    // Raised by the Java side: an event name ("rewardedLoaded", "rewarded", ...), a text
    // (error message or reward type) and an amount.
    void OnEvent(const std::string& event, const std::string& text, double amount);

  private:
    bool rewardedLoaded_ = false;
};

}  // namespace harf::android
