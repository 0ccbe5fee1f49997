#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/AdSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/VideoAdSdk.h"

// The game screen's and the shop's rewarded video: the video service's rewarded placement,
// shown directly, refused while adverts are removed. Kept across scenes.
class RewardVideo : public engine::Component {
  public:
    static constexpr int kVideoReward = 100;

    std::string VideoAD_ID = AdSettings::kVideoGameId;
    std::string RewardVideo_ID_Admob = AdSettings::kAdmobRewardedId;
    static inline RewardVideo* instance = nullptr;
    engine::AdSdk* rewardBasedVideo = nullptr;
    using watched = std::function<void()>;
    // Raised after a paid video of this path.
    static inline engine::Event<> VideoWatched;
    // Raised when a video asked for on this path will not play: true when refused because
    // the adverts are removed, false when none could be shown.
    static inline engine::Event<bool> VideoUnavailable;
    // Whether this component also listens to the shared rewarded video. The scenes turn it off
    // where the first network's controller listens already, so one view never pays twice.
    bool listenToSharedVideo = true;

    void showRewardVideoAdmob();
    void ShowRewardedVideo();
    void HandleShowResult(engine::VideoAdSdk::ShowResult result);
    void RequestRewardedVideo();
    void onAdStartedEvent();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~RewardVideo() override;
    std::string TypeName() const override { return "RewardVideo"; }

  private:
    std::vector<engine::Subscription> handlers_;
};
