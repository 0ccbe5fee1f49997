/*
 * Loads and shows the banner, interstitial and rewarded video of one advert network, and hands a
 * watched video to AdsManager for payment. Start initializes the network, subscribes the handlers
 * and then makes the first requests. The interstitial and rewarded show methods start a load when
 * nothing is ready, so such a call displays nothing and a later one can succeed.
 */
#include "economy/Admob_Controler.h"

#include <charconv>

#include "common/PrefCatalog.h"
#include "economy/AdsManager.h"
#include "economy/SingleInstance.h"
#include "engine/core/Log.h"
#include "engine/platform/AdNetworks.h"

using engine::Log;

// Start sets rewardBasedVideo; calls made before that use the shared network directly.
engine::AdSdk& Admob_Controler::sdk() const {
    return rewardBasedVideo ? *rewardBasedVideo : engine::AdNetworks::Ads();
}

void Admob_Controler::Awake() {
    RegisterSingle(instance, *this);
}

void Admob_Controler::OnDestroy() {
    UnregisterSingle(instance, *this);
}

// Objects freed without a destroy (a process ending) leave no dangling instance.
Admob_Controler::~Admob_Controler() {
    UnregisterSingle(instance, *this);
}

void Admob_Controler::Start() {
    // A duplicate that is not the registered instance stops here. If it subscribed too, one
    // watched video would be credited twice.
    if (instance != this) return;
    KeepAcrossScenes(*this);
    engine::AdSdk& network = engine::AdNetworks::Ads();
    network.Initialize(appId);
    rewardBasedVideo = &network;
    handlers_.clear();
    // The handlers capture this, so their subscriptions are kept in a member of the same object.
    handlers_.push_back(network.onRewardedLoaded.Add([this] { HandleRewardBasedVideoLoaded(); }));
    handlers_.push_back(network.onRewardedFailedToLoad.Add(
        [this](std::string message) { HandleRewardBasedVideoFailedToLoad(message); }));
    handlers_.push_back(network.onRewardedOpening.Add([this] { HandleRewardBasedVideoOpened(); }));
    handlers_.push_back(network.onRewardedStarted.Add([this] { HandleRewardBasedVideoStarted(); }));
    handlers_.push_back(network.onRewarded.Add(
        [this](engine::AdSdk::Reward reward) { HandleRewardBasedVideoRewarded(reward); }));
    handlers_.push_back(network.onRewardedClosed.Add([this] { HandleRewardBasedVideoClosed(); }));
    handlers_.push_back(
        network.onRewardedLeftApplication.Add([this] { HandleRewardBasedVideoLeftApplication(); }));
    // Requested after the handlers are in place, so that the outcome of this first load reaches
    // them.
    RequestRewardBasedVideo();
    // A player who paid to remove adverts gets no banner on later starts either.
    if (show_Banner && PrefCatalog::GetInt(PrefCatalog::RemoveAds) != 1) {
        RequestBanner();
        showBanner();
    }
    // Loaded even when adverts were removed; AdsManager::showAD checks RemoveAds before showing
    // one.
    RequestInterstitial();
}

void Admob_Controler::RequestBanner() {
    // A banner replaced by a new request would stay on screen with nothing to remove it.
    if (bannerView) sdk().DestroyBanner(bannerView);
    bannerView = sdk().CreateBanner(bannerID);
    sdk().LoadBanner(bannerView);
}

void Admob_Controler::showBanner() {
    if (bannerView) sdk().ShowBanner(bannerView);
}

void Admob_Controler::Destroy_Banner() {
    if (!bannerView) return;
    sdk().DestroyBanner(bannerView);
    // Back to 0, meaning none, so that a later request or destroy does not pass on a handle
    // already destroyed.
    bannerView = 0;
}

void Admob_Controler::RequestInterstitial() {
    interstitial = sdk().CreateInterstitial(interstitialID);
    sdk().LoadInterstitial(interstitial);
}

void Admob_Controler::showInterstitial() {
    // A handle of 0 short-circuits the test, so the network is not asked about an interstitial
    // that was never created.
    if (interstitial && sdk().IsInterstitialLoaded(interstitial))
        sdk().ShowInterstitial(interstitial);
    else
        RequestInterstitial();
}

// More than a query: a false answer also creates a new interstitial and starts loading it.
bool Admob_Controler::isAdmobInterstitialAvailable() {
    if (interstitial && sdk().IsInterstitialLoaded(interstitial)) return true;
    RequestInterstitial();
    return false;
}

void Admob_Controler::RequestRewardBasedVideo() {
    sdk().LoadRewardedVideo(RewardAD_ID);
}

// Also starts a load when it answers false. AdsManager::showRewardVideo then turns to the other
// video service for that request.
bool Admob_Controler::isAdmobRewardAvailable() {
    if (sdk().IsRewardedVideoLoaded()) return true;
    RequestRewardBasedVideo();
    return false;
}

void Admob_Controler::Show_Admob_rewardVideo() {
    if (sdk().IsRewardedVideoLoaded())
        sdk().ShowRewardedVideo();
    else
        RequestRewardBasedVideo();
}

std::string Admob_Controler::AmountText(double amount) {
    char buffer[32];
    // to_chars writes the shortest text that round-trips, without a terminator, hence the end
    // pointer: 100.0 gives "100" and 0.5 gives "0.5". The longest double needs 24 characters, so
    // 32 suffice.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

void Admob_Controler::HandleRewardBasedVideoLoaded() {
    Log::Info("HandleRewardBasedVideoLoaded event received");
}

void Admob_Controler::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void Admob_Controler::HandleRewardBasedVideoOpened() {
    Log::Info("HandleRewardBasedVideoOpened event received");
}

void Admob_Controler::HandleRewardBasedVideoStarted() {
    Log::Info("HandleRewardBasedVideoStarted event received");
}

// The reported amount is only logged. RewardUser_VideoAD credits its own fixed kVideoReward, so a
// report of 10 still pays 100. With no AdsManager, nothing is credited.
void Admob_Controler::HandleRewardBasedVideoRewarded(const engine::AdSdk::Reward& reward) {
    Log::Info("HandleRewardBasedVideoRewarded event received for " + AmountText(reward.amount) +
              " " + reward.type);
    if (AdsManager::instance)
        AdsManager::instance->RewardUser_VideoAD();
    else
        Log::Error("Adverts: a watched video with no advert facade to pay it");
}

// Closing pays nothing; credit comes from the rewarded event alone.
void Admob_Controler::HandleRewardBasedVideoClosed() {
    Log::Info("HandleRewardBasedVideoClosed event received");
}

void Admob_Controler::HandleRewardBasedVideoLeftApplication() {
    Log::Info("HandleRewardBasedVideoLeftApplication event received");
}
