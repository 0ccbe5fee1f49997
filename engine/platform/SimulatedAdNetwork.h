#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/platform/AdSdk.h"
#include "engine/platform/PlacementAdSdk.h"
#include "engine/platform/VideoAdSdk.h"

namespace engine {

// A desktop stand-in for all three advert networks. It serves every kind of advert by a fixed
// plan: loads take loadSeconds, a shown advert "plays" for playSeconds, and a video ends the
// way outcome says. Time only moves through Advance, so runs are reproducible; events and
// callbacks are raised from Advance, never from the call that caused them.
class SimulatedAdNetwork : public AdSdk, public VideoAdSdk, public PlacementAdSdk {
  public:
    enum class Outcome { Completed, Skipped, Failed };
    struct Settings {
        bool fillBanner = true;
        bool fillInterstitial = true;
        bool fillRewarded = true;    // the shared rewarded video
        bool fillVideos = true;      // the video service's placements
        bool fillPlacements = true;  // the placement network
        float loadSeconds = 1.0f;
        float playSeconds = 3.0f;
        Outcome outcome = Outcome::Completed;
        bool clickThrough = false;  // the viewer taps the advert's call to action
        // What the rewarded video reports with its reward.
        double rewardAmount = 10;
        std::string rewardType = "coins";
    };
    // The video service's placements besides the default one.
    static constexpr const char* kDefaultPlacement = "video";

    SimulatedAdNetwork() = default;
    explicit SimulatedAdNetwork(Settings settings) : settings_(std::move(settings)) {}

    Settings& settings() { return settings_; }
    void Advance(float seconds);
    double now() const { return now_; }

    // The advert covering the screen: "interstitial", "rewarded", "video" or "placement"
    // (empty when none), and the seconds it still plays.
    const std::string& showingKind() const { return showing_.kind; }
    float showingRemaining() const;
    // Ends the advert on screen now, as closing it early would (a skipped view).
    void Skip();
    bool bannerVisible() const;
    // How many adverts of a kind were shown so far.
    int shownCount(const std::string& kind) const;
    nlohmann::json Describe() const;

    // Checks of the identifier forms the networks expect.
    static bool IsAppId(const std::string& id);
    static bool IsUnitId(const std::string& id);

    // ---- AdSdk ----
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

    // ---- VideoAdSdk ----
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, ResultCallback callback) override;
    bool isShowing() const override { return showing_.kind == "video"; }

    // ---- PlacementAdSdk ----
    void Init(const std::string& appId, const std::vector<std::string>& placements) override;
    void LoadAd(const std::string& placement) override;
    void PlayAd(const std::string& placement, const Options& options = {}) override;
    bool IsAdvertAvailable(const std::string& placement) const override;
    // The options of the last play.
    const Options& lastPlayOptions() const { return lastOptions_; }

  private:
    enum class LoadState { None, Loading, Loaded, Failed };
    struct Unit {
        std::string id;
        LoadState state = LoadState::None;
        bool shown = false;  // banners: asked to show
    };
    struct Showing {
        std::string kind;
        std::string placement;
        double endsAt = 0;
        std::uint64_t token = 0;
    };

    void At(double delay, std::function<void()> task);
    // Why a load of a first-network unit fails now, or empty.
    std::string LoadRefusal(const std::string& unitId, bool fill) const;
    void StartShowing(std::string kind, std::string placement, std::function<void(Outcome)> end);
    bool Busy() const { return !showing_.kind.empty(); }

    Settings settings_;
    double now_ = 0;
    std::uint64_t nextSeq_ = 0;
    struct Task {
        double due;
        std::uint64_t seq;
        std::function<void()> run;
    };
    std::vector<Task> tasks_;

    std::string appId_;
    Handle nextHandle_ = 1;
    std::map<Handle, Unit> banners_;
    std::map<Handle, Unit> interstitials_;
    Unit rewarded_;

    bool videoInit_ = false;
    bool videoTestMode_ = false;
    std::string gameId_;
    std::map<std::string, double> videoReadyAt_;

    bool placementsInit_ = false;
    std::string placementAppId_;
    std::map<std::string, LoadState> placements_;
    Options lastOptions_;

    Showing showing_;
    std::uint64_t showToken_ = 0;
    std::function<void(Outcome)> showEnd_;
    std::map<std::string, int> shown_;
};

}  // namespace engine
