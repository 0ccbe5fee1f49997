/*
 * Simulates several advert services on one virtual clock: loads, showings and their events are
 * queued as timed tasks, and nothing queued happens until Advance moves the clock and runs what is
 * due. The services share a single showing slot, so an advert of one kind blocks the others until
 * it ends or is skipped. StartShowing fills that slot and keeps the callback through which the
 * service reports the outcome. The settings decide whether loads succeed, how long things take and
 * how a showing ends.
 */
#include "engine/platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool Digits(const std::string& s, std::size_t from, std::size_t count) {
    if (s.size() < from + count) return false;
    return std::all_of(s.begin() + static_cast<long>(from),
                       s.begin() + static_cast<long>(from + count),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "ca-app-pub-" + 16 digits + separator + 10 digits.
bool PublisherForm(const std::string& id, char separator) {
    static constexpr std::string_view kPrefix = "ca-app-pub-";
    // The 27 is 16 digits, one separator and 10 digits, so a valid id has 11 + 27 = 38 characters.
    // Checking the length first keeps the indexing below in range.
    return id.size() == kPrefix.size() + 27 && id.compare(0, kPrefix.size(), kPrefix) == 0 &&
           Digits(id, kPrefix.size(), 16) && id[kPrefix.size() + 16] == separator &&
           Digits(id, kPrefix.size() + 17, 10);
}

// The names are indexed by the numeric value of LoadState, so their order must follow the
// enumerators.
const char* StateName(int state) {
    static const char* kNames[] = {"none", "loading", "loaded", "failed"};
    return kNames[state];
}

}  // namespace

bool SimulatedAdNetwork::IsAppId(const std::string& id) {
    return PublisherForm(id, '~');
}

bool SimulatedAdNetwork::IsUnitId(const std::string& id) {
    return PublisherForm(id, '/');
}

// Queues a task and never runs it on the spot, even with no delay. A negative delay counts as
// zero, and the sequence number settles ties between equal due times.
void SimulatedAdNetwork::At(double delay, std::function<void()> task) {
    tasks_.push_back({now_ + std::max(0.0, delay), nextSeq_++, std::move(task)});
}

// The clock jumps the whole step before any task runs, so delays queued by a task count from the
// end of the step. With a step from 0 to 1, a task due at 0.3 that queues another 0.5 later makes
// it due at 1.5, in a later call. A zero-delay task still runs within this call.
void SimulatedAdNetwork::Advance(float seconds) {
    now_ += std::max(0.0f, seconds);
    // Tasks due now run in the order they were made, including ones they make themselves.
    for (;;) {
        // Earliest due time wins, then the lower sequence number: a task due at 1 runs before one
        // due at 2 even if it was queued later.
        auto due = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        // Frame steps are floats: a step that lands a hair short of a due time still reaches it.
        if (due == tasks_.end() || due->due > now_ + 1e-5) break;
        // The task is moved out and erased before it runs, because running it may add to tasks_
        // and invalidate the iterator.
        auto run = std::move(due->run);
        tasks_.erase(due);
        run();
    }
}

// Clamped because the clock may already be past endsAt while the ending task still waits its turn
// in Advance.
float SimulatedAdNetwork::showingRemaining() const {
    return Busy() ? static_cast<float>(std::max(0.0, showing_.endsAt - now_)) : 0.0f;
}

// Callers check Busy() first, since this overwrites the slot and the stored callback. The token
// ties the queued ending to this showing: if showing 1 is skipped and showing 2 starts before the
// first ending falls due, that ending finds token 2 and does nothing.
void SimulatedAdNetwork::StartShowing(std::string kind, std::string placement,
                                      std::function<void(Outcome)> end) {
    const std::uint64_t token = ++showToken_;
    // Counted at the start, so skipped adverts are included, and before kind is moved from on the
    // next line.
    ++shown_[kind];
    showing_ = {std::move(kind), std::move(placement), now_ + settings_.playSeconds, token};
    showEnd_ = std::move(end);
    At(settings_.playSeconds, [this, token] {
        if (showing_.token != token || !Busy()) return;
        // The slot is emptied before the callback runs, so that a listener can start another
        // advert from inside it. The outcome is read from the settings at this moment, not when
        // the showing began.
        showing_ = {};
        if (auto end = std::move(showEnd_)) end(settings_.outcome);
    });
}

// Frees the slot at once but queues the callback, so listeners hear of the skip during Advance and
// not inside this call. The ending queued by StartShowing stays in the list and is ignored when it
// falls due.
void SimulatedAdNetwork::Skip() {
    if (!Busy()) return;
    showing_ = {};
    if (auto end = std::move(showEnd_)) At(0, [end] { end(Outcome::Skipped); });
}

int SimulatedAdNetwork::shownCount(const std::string& kind) const {
    auto it = shown_.find(kind);
    return it == shown_.end() ? 0 : it->second;
}

// ---- banners, interstitials, the shared rewarded video ----

void SimulatedAdNetwork::Initialize(const std::string& appId) {
    // An odd id is only warned about and still stored; LoadRefusal later refuses loads just for an
    // empty one.
    if (!IsAppId(appId)) Log::Warning("Test adverts: application id of an unknown form: " + appId);
    appId_ = appId;
}

// Returns the reason a load must fail, or an empty string when it may succeed. A missing
// initialization is reported ahead of a bad unit id, and that ahead of missing fill.
std::string SimulatedAdNetwork::LoadRefusal(const std::string& unitId, bool fill) const {
    if (appId_.empty()) return "Network not initialized";
    if (!IsUnitId(unitId)) return "Invalid ad unit id: " + unitId;
    if (!fill) return "No fill";
    return {};
}

SimulatedAdNetwork::Handle SimulatedAdNetwork::CreateBanner(const std::string& unitId) {
    // Banners and interstitials draw on the same counter, so a handle of one kind never matches an
    // object of the other.
    const Handle h = nextHandle_++;
    banners_[h] = Unit{unitId};
    return h;
}

void SimulatedAdNetwork::LoadBanner(Handle banner) {
    auto it = banners_.find(banner);
    if (it == banners_.end()) return;
    it->second.state = LoadState::Loading;
    // Success is decided now, from the current settings, though the state changes only after
    // loadSeconds.
    const bool ok = LoadRefusal(it->second.id, settings_.fillBanner).empty();
    At(settings_.loadSeconds, [this, banner, ok] {
        // Looked up again by handle, since the banner may have been destroyed while it was
        // loading.
        if (auto b = banners_.find(banner); b != banners_.end())
            b->second.state = ok ? LoadState::Loaded : LoadState::Failed;
    });
}

void SimulatedAdNetwork::ShowBanner(Handle banner) {
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.shown = true;
}

void SimulatedAdNetwork::DestroyBanner(Handle banner) {
    banners_.erase(banner);
}

// Needs both a show request and a finished load, in either order: a banner shown while loading
// becomes visible once loaded.
bool SimulatedAdNetwork::bannerVisible() const {
    return std::any_of(banners_.begin(), banners_.end(), [](const auto& b) {
        return b.second.shown && b.second.state == LoadState::Loaded;
    });
}

SimulatedAdNetwork::Handle SimulatedAdNetwork::CreateInterstitial(const std::string& unitId) {
    const Handle h = nextHandle_++;
    interstitials_[h] = Unit{unitId};
    return h;
}

void SimulatedAdNetwork::LoadInterstitial(Handle interstitial) {
    auto it = interstitials_.find(interstitial);
    // A repeated request during loading is ignored, but loading an already loaded interstitial
    // puts it back to Loading until the new load ends.
    if (it == interstitials_.end() || it->second.state == LoadState::Loading) return;
    it->second.state = LoadState::Loading;
    const bool ok = LoadRefusal(it->second.id, settings_.fillInterstitial).empty();
    At(settings_.loadSeconds, [this, interstitial, ok] {
        if (auto i = interstitials_.find(interstitial); i != interstitials_.end())
            i->second.state = ok ? LoadState::Loaded : LoadState::Failed;
    });
}

bool SimulatedAdNetwork::IsInterstitialLoaded(Handle interstitial) const {
    auto it = interstitials_.find(interstitial);
    return it != interstitials_.end() && it->second.state == LoadState::Loaded;
}

void SimulatedAdNetwork::ShowInterstitial(Handle interstitial) {
    auto it = interstitials_.find(interstitial);
    // Busy() is tested before the state changes, so a refused show does not use up the loaded
    // advert.
    if (it == interstitials_.end() || it->second.state != LoadState::Loaded || Busy()) return;
    // Shown once: the object is spent.
    it->second.state = LoadState::None;
    StartShowing("interstitial", it->second.id, [](Outcome) {});
}

void SimulatedAdNetwork::LoadRewardedVideo(const std::string& unitId) {
    // A new load is accepted from the None or Failed state, that is, after a showing or a failed
    // attempt.
    if (rewarded_.state == LoadState::Loading || rewarded_.state == LoadState::Loaded) return;
    rewarded_.id = unitId;
    rewarded_.state = LoadState::Loading;
    // The refusal is fixed at request time, so changing the fill setting while loading does not
    // alter this result.
    const std::string refusal = LoadRefusal(unitId, settings_.fillRewarded);
    At(settings_.loadSeconds, [this, refusal] {
        if (rewarded_.state != LoadState::Loading) return;
        if (refusal.empty()) {
            // The state is set before the event, so a listener that asks IsRewardedVideoLoaded or
            // shows the video at once finds it ready.
            rewarded_.state = LoadState::Loaded;
            onRewardedLoaded.Raise();
        } else {
            rewarded_.state = LoadState::Failed;
            onRewardedFailedToLoad.Raise(refusal);
        }
    });
}

bool SimulatedAdNetwork::IsRewardedVideoLoaded() const {
    return rewarded_.state == LoadState::Loaded;
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    if (rewarded_.state != LoadState::Loaded || Busy()) return;
    rewarded_.state = LoadState::None;
    // Queued before StartShowing queues the ending, so its lower sequence number puts the opening
    // events first even when playSeconds is zero.
    At(0, [this] {
        onRewardedOpening.Raise();
        onRewardedStarted.Raise();
    });
    // The reward is raised for a completed view alone, and ahead of the closing event; closing is
    // raised for every outcome.
    StartShowing("rewarded", rewarded_.id, [this](Outcome outcome) {
        if (outcome == Outcome::Completed)
            onRewarded.Raise(Reward{settings_.rewardAmount, settings_.rewardType});
        if (settings_.clickThrough) onRewardedLeftApplication.Raise();
        onRewardedClosed.Raise();
    });
}

// ---- the video service ----

void SimulatedAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    // Later calls change nothing, neither the game id nor the ready times.
    if (videoInit_) return;
    videoInit_ = true;
    gameId_ = gameId;
    videoTestMode_ = testMode;
    for (const char* placement : {kDefaultPlacement, "rewardedVideo"})
        videoReadyAt_[placement] = now_ + settings_.loadSeconds;
}

// Readiness is worked out from the clock on demand, with no task or event. The tolerance matches
// the one in Advance. An empty name means the default placement, an unknown one is never ready,
// and a running advert of whatever kind makes all placements unready.
bool SimulatedAdNetwork::IsReady(const std::string& placement) const {
    const std::string id = placement.empty() ? kDefaultPlacement : placement;
    auto it = videoReadyAt_.find(id);
    return videoInit_ && settings_.fillVideos && !Busy() && it != videoReadyAt_.end() &&
           it->second <= now_ + 1e-5;
}

void SimulatedAdNetwork::Show(const std::string& placement, ResultCallback callback) {
    const std::string id = placement.empty() ? kDefaultPlacement : placement;
    if (!IsReady(id)) {
        // Failure is reported through the queue too, so the caller's callback never runs inside
        // Show.
        if (callback) At(0, [callback] { callback(ShowResult::Failed); });
        return;
    }
    // The placement gets its new ready time before the callback: a view ending at 30 with
    // loadSeconds of 2 makes it ready again at 32.
    StartShowing("video", id, [this, id, callback](Outcome outcome) {
        // The service caches the placement again after each view.
        videoReadyAt_[id] = now_ + settings_.loadSeconds;
        if (!callback) return;
        callback(outcome == Outcome::Completed ? ShowResult::Finished
                 : outcome == Outcome::Skipped ? ShowResult::Skipped
                                               : ShowResult::Failed);
    });
}

// ---- the placement network ----

void SimulatedAdNetwork::Init(const std::string& appId,
                              const std::vector<std::string>& placements) {
    placementAppId_ = appId;
    // Starting over forgets earlier load states. A load still queued from before finds its
    // placement missing or not Loading and does nothing, unless the placement has been asked to
    // load again.
    placements_.clear();
    for (const auto& p : placements) placements_[p] = LoadState::None;
    At(settings_.loadSeconds, [this] {
        placementsInit_ = true;
        onInitialize.Raise();
    });
}

void SimulatedAdNetwork::LoadAd(const std::string& placement) {
    auto it = placements_.find(placement);
    // Requests made before initialization has finished are dropped, not queued, so callers should
    // wait for onInitialize. Unknown placements are ignored as well.
    if (!placementsInit_ || it == placements_.end() || it->second == LoadState::Loading ||
        it->second == LoadState::Loaded)
        return;
    it->second = LoadState::Loading;
    At(settings_.loadSeconds, [this, placement] {
        auto p = placements_.find(placement);
        if (p == placements_.end() || p->second != LoadState::Loading) return;
        // Fill is read when the load finishes, unlike for the banner, interstitial and rewarded
        // loads. A failed load raises no event and shows only in the state.
        p->second = settings_.fillPlacements ? LoadState::Loaded : LoadState::Failed;
        if (settings_.fillPlacements) onAdPlayableChanged.Raise(placement, true);
    });
}

bool SimulatedAdNetwork::IsAdvertAvailable(const std::string& placement) const {
    auto it = placements_.find(placement);
    return it != placements_.end() && it->second == LoadState::Loaded;
}

void SimulatedAdNetwork::PlayAd(const std::string& placement, const Options& options) {
    if (!IsAdvertAvailable(placement) || Busy()) return;
    lastOptions_ = options;
    // Playing uses up the advert at once, so it must be loaded again before another play; the
    // event saying so follows from the queue.
    placements_[placement] = LoadState::None;
    At(0, [this, placement] {
        onAdStart.Raise(placement);
        onAdPlayableChanged.Raise(placement, false);
    });
    StartShowing("placement", placement, [this, placement](Outcome outcome) {
        onAdFinish.Raise(placement, settings_.clickThrough, outcome == Outcome::Completed);
    });
}

nlohmann::json SimulatedAdNetwork::Describe() const {
    nlohmann::json banners = nlohmann::json::array();
    for (const auto& [h, b] : banners_)
        banners.push_back(
            {{"id", b.id}, {"state", StateName(static_cast<int>(b.state))}, {"shown", b.shown}});
    nlohmann::json interstitials = nlohmann::json::array();
    for (const auto& [h, i] : interstitials_)
        interstitials.push_back({{"id", i.id}, {"state", StateName(static_cast<int>(i.state))}});
    nlohmann::json placements = nlohmann::json::object();
    for (const auto& [id, state] : placements_) placements[id] = StateName(static_cast<int>(state));
    nlohmann::json videos = nlohmann::json::object();
    // Reports IsReady and not the stored time, so every video reads false while an advert is
    // showing.
    for (const auto& [id, at] : videoReadyAt_) videos[id] = IsReady(id);
    nlohmann::json shown = nlohmann::json::object();
    for (const auto& [kind, n] : shown_) shown[kind] = n;
    // Indexed by the numeric value of Outcome, so the order must match that enumeration.
    const char* outcomes[] = {"completed", "skipped", "failed"};
    return {{"time", now_},
            {"bannerVisible", bannerVisible()},
            {"banners", banners},
            {"interstitials", interstitials},
            {"rewarded", StateName(static_cast<int>(rewarded_.state))},
            {"videos", videos},
            {"placements", placements},
            {"showing", showing_.kind.empty() ? nlohmann::json(nullptr)
                                              : nlohmann::json{{"kind", showing_.kind},
                                                               {"placement", showing_.placement},
                                                               {"remaining", showingRemaining()}}},
            {"shown", shown},
            {"outcome", outcomes[static_cast<int>(settings_.outcome)]},
            {"fill",
             {{"banner", settings_.fillBanner},
              {"interstitial", settings_.fillInterstitial},
              {"rewarded", settings_.fillRewarded},
              {"video", settings_.fillVideos},
              {"placement", settings_.fillPlacements}}},
            {"loadSeconds", settings_.loadSeconds},
            {"playSeconds", settings_.playSeconds}};
}

}  // namespace engine
