#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The advert facade: picks the network that serves a request and pays the completed videos
// the network controllers report.
class AdsManager : public engine::Component {
  public:
    static constexpr int kVideoReward = 100;

    static inline AdsManager* instance = nullptr;
    using watched = std::function<void()>;
    // Raised after every paid video.
    static inline engine::Event<> VideoWatched;

    // Interstitial: the first network's, when loaded; otherwise a new one starts loading.
    void showAD();
    // Rewarded video: the first network's when loaded, else the video service's when ready.
    void showRewardVideo();
    void RewardUser_VideoAD();
    void FBshareCallback() {}

    void Awake() override;
    void OnDestroy() override;
    ~AdsManager() override;
    std::string TypeName() const override { return "AdsManager"; }
};
