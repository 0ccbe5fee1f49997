#pragma once

// The calls the game's screens make to the advert layer. The advert controllers implement it;
// the persistent services hand it to the dialog controller, which the screens ask for it.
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

    // A service that only logs each call: the adverts where none was handed in.
    static AdvertService& Logging();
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
