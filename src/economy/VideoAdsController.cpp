/*
 * Wraps the video-advert service with readiness checks, rewarded and plain videos, and a pause for
 * game time. Awake claims the single-instance slot, and Start initializes the service for the
 * registered copy only. A rewarded show passes a callback that ends in AdCallbackhandler, which
 * hands a finished view to the advert facade; nothing is credited here directly.
 */
#include "economy/VideoAdsController.h"

#include "economy/AdsManager.h"
#include "economy/SingleInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdNetworks.h"

using engine::Log;
using ShowResult = engine::VideoAdSdk::ShowResult;

void VideoAdsController::Awake() {
    RegisterSingle(instance, *this);
}

void VideoAdsController::OnDestroy() {
    UnregisterSingle(instance, *this);
}

// Objects freed without a destroy (a process ending) leave no dangling instance.
VideoAdsController::~VideoAdsController() {
    UnregisterSingle(instance, *this);
}

void VideoAdsController::Start() {
    // A duplicate's node was destroyed in Awake, so it must neither be kept across scenes nor
    // initialize the service.
    if (instance != this) return;
    KeepAcrossScenes(*this);
    engine::AdNetworks::Videos().Initialize(VideoAdID, true);
}

bool VideoAdsController::isVideo_RewardAvailable() {
    // Asks about the configured ZoneID, while Show_Video_Reward checks the zone it is given; the
    // answer applies to that call only when both are the same.
    return engine::AdNetworks::Videos().IsReady(ZoneID);
}

bool VideoAdsController::isVideo_interstitialAvailable() {
    return engine::AdNetworks::Videos().IsReady("");
}

void VideoAdsController::Show_Video_Reward(const std::string& zone) {
    auto& videos = engine::AdNetworks::Videos();
    // When the zone is not ready the call ends silently: no callback runs, so the caller gets no
    // result.
    if (!videos.IsReady(zone)) return;
    // The controller may be gone by the time the service answers.
    videos.Show(zone, [self = engine::Weak<VideoAdsController>(*this)](ShowResult result) {
        if (self) self->AdCallbackhandler(result);
    });
}

void VideoAdsController::Show_Video_Interstitial() {
    auto& videos = engine::AdNetworks::Videos();
    // No callback is passed, so the outcome of this video is not reported and pays nothing.
    if (videos.IsReady("")) videos.Show("", nullptr);
}

void VideoAdsController::AdCallbackhandler(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            // Only a view watched to its end reaches the facade; skipped and failed ones are just
            // logged.
            if (AdsManager::instance)
                AdsManager::instance->RewardUser_VideoAD();
            else
                Log::Error("Adverts: a watched video with no advert facade to pay it");
            Log::Info("Ad Finished. Rewarding player...");
            break;
        case ShowResult::Skipped:
            Log::Info("Ad skipped. Son, I am dissapointed in you");
            break;
        case ShowResult::Failed:
            Log::Info("I swear this has never happened to me before");
            break;
    }
}

engine::Routine VideoAdsController::WaitForAd() {
    // The earlier scale is kept and put back, so a game running at 0.5 resumes at 0.5 and not at
    // 1.
    const float scale = engine::Time::timeScale();
    // With game time stopped, a wait measured in game seconds would not end, so the loop below
    // waits by frames.
    engine::Time::SetTimeScale(0);
    while (engine::AdNetworks::Videos().isShowing()) co_await engine::NextFrame();
    engine::Time::SetTimeScale(scale);
}
