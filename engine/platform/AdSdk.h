#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// The calls the game makes to the advert network that serves banners, interstitials and one
// shared rewarded video. Handles stand for the network's banner and interstitial objects.
// Events are raised on the main thread.
class AdSdk {
  public:
    using Handle = int;
    struct Reward {
        double amount = 0;
        std::string type;
    };

    virtual ~AdSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;

    // A bottom banner of the standard size.
    virtual Handle CreateBanner(const std::string& unitId) = 0;
    virtual void LoadBanner(Handle banner) = 0;
    virtual void ShowBanner(Handle banner) = 0;
    virtual void DestroyBanner(Handle banner) = 0;

    virtual Handle CreateInterstitial(const std::string& unitId) = 0;
    virtual void LoadInterstitial(Handle interstitial) = 0;
    virtual bool IsInterstitialLoaded(Handle interstitial) const = 0;
    virtual void ShowInterstitial(Handle interstitial) = 0;

    // The one rewarded-video object of the process.
    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;

    Event<> onRewardedLoaded;
    Event<std::string> onRewardedFailedToLoad;
    Event<> onRewardedOpening;
    Event<> onRewardedStarted;
    Event<Reward> onRewarded;
    Event<> onRewardedClosed;
    Event<> onRewardedLeftApplication;
};

}  // namespace engine
