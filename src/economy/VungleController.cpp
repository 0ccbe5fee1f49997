/*
 * Runs an advert network with three placements: a default one, an interstitial and a rewarded one.
 * Start lists their ids in that order, and the play, load and availability methods pick them by
 * index 0, 1 or 2. onInitButton starts the network and attaches the handlers, which load the
 * second and third placements after initialization, record which placements are playable and pass
 * completed rewarded views to the advert facade. For a duplicate copy, or when ids coincide, Start
 * ends before the network is started.
 */
#include "economy/VungleController.h"

#include <ctime>

#include "economy/AdsManager.h"
#include "economy/SingleInstance.h"
#include "engine/core/Log.h"
#include "engine/platform/AdNetworks.h"
#include "engine/ui/Label.h"

using engine::Log;

namespace {

const char* Flag(bool b) {
    return b ? "True" : "False";
}

// Today in the month/day/year form with the time of midnight.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local struct, so the result does not sit in a static buffer shared
    // with other callers.
    localtime_r(&now, &local);
    char buffer[40];
    // tm_mon counts from 0 and tm_year from 1900, so a tm_mon of 2 prints as 3 and a tm_year of
    // 100 as 2000.
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d 12:00:00 AM", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return buffer;
}

}  // namespace

void VungleController::DebugLog(const std::string& message) {
    Log::Info("AdvertsSample " + Today() + ": " + message);
}

void VungleController::Awake() {
    RegisterSingle(instance, *this);
}

void VungleController::OnDestroy() {
    UnregisterSingle(instance, *this);
}

// Objects freed without a destroy (a process ending) leave no dangling instance.
VungleController::~VungleController() {
    UnregisterSingle(instance, *this);
}

void VungleController::Start() {
    // A duplicate's node was destroyed in Awake; going on would start the network again and add a
    // second handler that pays for the same view.
    if (instance != this) return;
    KeepAcrossScenes(*this);
    // These assignments replace whatever the fields held, so an id set before Start does not
    // survive it.
    PlacementID1 = PlacementID_1_DEFAULT;
    PlacementID2 = PlacementID_2_INTERSTITIAL;
    PlacementID3 = PlacementID_3_REWARD;
    androidAppID = VungleAppID;
    placements.clear();
    placementIdList.clear();
    // emplace reports success only for a new key, so a repeated id enters the list once. Each
    // placement starts as not playable.
    for (const std::string& id : {PlacementID1, PlacementID2, PlacementID3})
        if (placements.emplace(id, false).second) placementIdList.push_back(id);
    // The methods rely on fixed positions. With ids A, A, B the list would be A, B, leaving the
    // rewarded id at index 1 and nothing at index 2.
    if (placementIdList.size() != 3) {
        Log::Error("Adverts: the three placement ids must differ; the placement network stays off");
        return;
    }
    onInitButton();
}

// An index past the end yields an empty string, which the play and load methods take as nothing to
// do. That is the case for all three before Start has filled the list.
std::string VungleController::PlacementAt(std::size_t i) const {
    return i < placementIdList.size() ? placementIdList[i] : std::string();
}

void VungleController::onInitButton() {
    DebugLog("Initializing the Vungle SDK");
    auto& network = engine::AdNetworks::Placements();
    network.Init(androidAppID, placementIdList);
    // A second press must not attach a second set of handlers.
    handlers_.clear();
    handlers_.push_back(network.onAdStart.Add([](std::string id) {
        DebugLog("Ad " + id + " is starting!  Pause your game  animation or sound here.");
    }));
    // The handler captures this directly; its subscription is held in handlers_, a member, and so
    // ends with the component.
    handlers_.push_back(
        network.onAdFinish.Add([this](std::string id, bool clicked, bool completed) {
            DebugLog("Ad finished - placementID " + id + ", was call to action clicked:" +
                     Flag(clicked) + ", is completed view:" + Flag(completed));
            // Both conditions are needed: a completed interstitial pays nothing, and neither does
            // a rewarded video closed early.
            if (completed && id == PlacementID3) {
                if (AdsManager::instance)
                    AdsManager::instance->RewardUser_VideoAD();
                else
                    Log::Error("Adverts: a watched video with no advert facade to pay it");
                Log::Info("reward user");
                // The label is optional and only mirrors the log line; the payment above does not
                // depend on it.
                if (rewardtext) rewardtext->SetText("reward user");
            }
        }));
    handlers_.push_back(network.onAdPlayableChanged.Add([this](std::string id, bool playable) {
        DebugLog("Ad's playable state has been changed! placementID " + id +
                 ". Now: " + Flag(playable));
        // Indexing adds an entry when the network reports an id that is not in the map yet.
        placements[id] = playable;
    }));
    handlers_.push_back(network.onInitialize.Add([this] {
        adInited = true;
        // Loading waits for this event because the network must be initialized first. Only the
        // second and third placements are requested; the class has no load call for the first.
        onLoadPlacement2();
        onLoadPlacement3();
        DebugLog("SDK initialized");
    }));
}

void VungleController::onPlayPlacement1() {
    if (!PlacementAt(0).empty()) engine::AdNetworks::Placements().PlayAd(PlacementAt(0));
}

void VungleController::onLoadPlacement2() {
    if (!PlacementAt(1).empty()) engine::AdNetworks::Placements().LoadAd(PlacementAt(1));
}

void VungleController::onPlayPlacement2() {
    if (!PlacementAt(1).empty())
        engine::AdNetworks::Placements().PlayAd(PlacementAt(1), {{"orientation", "true"}});
}

void VungleController::onLoadPlacement3() {
    if (!PlacementAt(2).empty()) engine::AdNetworks::Placements().LoadAd(PlacementAt(2));
}

void VungleController::onPlayPlacement3() {
    // Checked up front so that the network is not asked to play an empty id. The texts below go
    // along as options for the dialog about closing the video early.
    if (PlacementAt(2).empty()) return;
    engine::AdNetworks::Placements().PlayAd(
        PlacementAt(2),
        {{"userTag", "test_user_id"},
         {"alertTitle", "Careful!"},
         {"alertText",
          "If the video isn't completed you won't get your reward! Are you sure you want to close "
          "early?"},
         {"closeText", "Close"},
         {"continueText", "Keep Watching"}});
}

bool VungleController::isVungle_default_Available() {
    return engine::AdNetworks::Placements().IsAdvertAvailable(PlacementAt(0));
}

bool VungleController::isVungle_interstitial_Available() {
    return engine::AdNetworks::Placements().IsAdvertAvailable(PlacementAt(1));
}

bool VungleController::isVungle_Reward_Available() {
    return engine::AdNetworks::Placements().IsAdvertAvailable(PlacementAt(2));
}
