#pragma once

// The calls the game's screens make to the advert layer. The advert controllers implement it
// and install themselves; until one is installed every call is logged and does nothing.
class AdvertService {
  public:
    virtual ~AdvertService() = default;

    // The advert facade's rewarded video (dialog buttons).
    virtual void showRewardVideo() = 0;
    // The shop's rewarded video, through the first network.
    virtual void showRewardVideoAdmob() = 0;
    // Takes the banner now on screen away.
    virtual void Destroy_Banner() = 0;
    // An interstitial between levels; without a network it is only logged.
    virtual void showAD();

    static inline AdvertService* instance = nullptr;
    // instance, or a service that only logs.
    static AdvertService& Get();
};

// Remembers the calls; for tests.
class RecordingAdvertService : public AdvertService {
  public:
    int rewardVideos = 0;
    int rewardVideosAdmob = 0;
    int bannersDestroyed = 0;
    int interstitials = 0;

    void showRewardVideo() override { ++rewardVideos; }
    void showRewardVideoAdmob() override { ++rewardVideosAdmob; }
    void Destroy_Banner() override { ++bannersDestroyed; }
    void showAD() override { ++interstitials; }
};
