/*
 * Plays the video service's rewarded placement on request and pays for a finished view; it also
 * loads the ad network's rewarded video and can listen to it. Awake has to register the instance
 * before Start, which does nothing on an unregistered copy. A request runs from
 * showRewardVideoAdmob through ShowRewardedVideo to HandleShowResult, which pays or reports the
 * failure.
 */
#include "economy/RewardVideo.h"

#include "common/PrefCatalog.h"
#include "economy/Admob_Controler.h"
#include "economy/CurrencyController.h"
#include "economy/SingleInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/platform/AdNetworks.h"

using engine::Log;
using ShowResult = engine::VideoAdSdk::ShowResult;

void RewardVideo::Awake() {
    engine::AdNetworks::Videos().Initialize(VideoAD_ID, false);
    RegisterSingle(instance, *this);
}

void RewardVideo::OnDestroy() {
    UnregisterSingle(instance, *this);
}

// Objects freed without a destroy (a process ending) leave no dangling instance.
RewardVideo::~RewardVideo() {
    UnregisterSingle(instance, *this);
}

void RewardVideo::Start() {
    // A copy that lost the registration must not subscribe, or one rewarded view would be credited
    // once per copy.
    if (instance != this) return;
    KeepAcrossScenes(*this);
    engine::AdSdk& network = engine::AdNetworks::Ads();
    rewardBasedVideo = &network;
    handlers_.clear();
    if (listenToSharedVideo) {
        handlers_.push_back(network.onRewardedLoaded.Add(
            [] { Log::Info("HandleRewardBasedVideoLoaded event received"); }));
        handlers_.push_back(network.onRewardedFailedToLoad.Add([](std::string message) {
            Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
        }));
        handlers_.push_back(network.onRewardedOpening.Add(
            [] { Log::Info("HandleRewardBasedVideoOpened event received"); }));
        handlers_.push_back(network.onRewardedStarted.Add(
            [] { Log::Info("HandleRewardBasedVideoStarted event received"); }));
        handlers_.push_back(network.onRewarded.Add([](engine::AdSdk::Reward reward) {
            // Pays the fixed kVideoReward whatever the network reports; its amount and type only
            // reach the log.
            CurrencyController::CreditBalance(kVideoReward);
            Log::Info("HandleRewardBasedVideoRewarded event received for " +
                      Admob_Controler::AmountText(reward.amount) + " " + reward.type);
        }));
        handlers_.push_back(network.onRewardedClosed.Add(
            [] { Log::Info("HandleRewardBasedVideoClosed event received"); }));
        handlers_.push_back(network.onRewardedLeftApplication.Add(
            [] { Log::Info("HandleRewardBasedVideoLeftApplication event received"); }));
    }
    RequestRewardedVideo();
}

void RewardVideo::showRewardVideoAdmob() {
    if (PrefCatalog::GetInt(PrefCatalog::RemoveAds) == 0)
        ShowRewardedVideo();
    else
        VideoUnavailable.Raise(true);
}

void RewardVideo::ShowRewardedVideo() {
    // The result may arrive after this component is gone, so the callback holds a weak reference
    // and drops a late result.
    engine::AdNetworks::Videos().Show("rewardedVideo",
                                      [self = engine::Weak<RewardVideo>(*this)](ShowResult result) {
                                          if (self) self->HandleShowResult(result);
                                      });
}

void RewardVideo::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Log::Error("Video failed to show");
            VideoUnavailable.Raise(false);
            break;
        // A skipped video pays nothing and raises neither event.
        case ShowResult::Skipped:
            Log::Warning("Video was skipped - Do NOT reward the player");
            break;
        case ShowResult::Finished:
            Log::Info("Video completed - Offer a reward to the player");
            // Credited before the event, so VideoWatched listeners read the new balance: 10 rubies
            // become 110.
            CurrencyController::CreditBalance(kVideoReward);
            VideoWatched.Raise();
            break;
    }
}

// Falls back to the network itself when called before Start has set the pointer.
void RewardVideo::RequestRewardedVideo() {
    (rewardBasedVideo ? *rewardBasedVideo : engine::AdNetworks::Ads())
        .LoadRewardedVideo(RewardVideo_ID_Admob);
}

void RewardVideo::onAdStartedEvent() {
    Log::Info("onAdStartedEvent");
}
