/*
 * Lets a script steer the simulated advert network and press the game's own advert and sharing
 * controls. Ads changes the network's settings in place or hands over to Show, which goes through
 * the game's controllers, and Share works on components under the persistent services. Bad
 * arguments and absent objects end in a DriverError. Where an action needs the game loop, a frame
 * is stepped before the reply is read, so replies describe the state after that frame.
 */
#include "driver/AdvertCommands.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "common/PrefCatalog.h"
#include "driver/GameState.h"
#include "economy/Admob_Controler.h"
#include "economy/AdsManager.h"
#include "economy/NetworkAdvertService.h"
#include "economy/RewardVideo.h"
#include "economy/RewardedVideoDialog.h"
#include "economy/VideoAdsController.h"
#include "economy/VungleController.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Node.h"
#include "engine/platform/AdNetworkClock.h"
#include "engine/platform/AdNetworks.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/Label.h"
#include "scenes/AdOverlayView.h"
#include "scenes/PersistentServices.h"
#include "scenes/dialogs/RewardedDialogs.h"
#include "ui/ButtonRate.h"
#include "ui/CUtils.h"
#include "ui/DialogController.h"
#include "ui/MoreApps.h"
#include "ui/ShareImageCanvas.h"
#include "ui/ShareLink.h"

using engine::DriverError;
using engine::Node;
using Args = engine::ScriptDriver::Args;

namespace {

// Ensures the persistent services exist and returns their root, not the sharing node it looks up:
// that lookup only proves the tree is complete. Callers therefore give paths from the root, such
// as "Services/Sharing".
Node& Services() {
    Node& root = EnsurePersistentServices();
    Node* found = root.Find("Services/Sharing");
    if (!found) throw DriverError("no sharing services");
    return root;
}

// An absent node and a node without the component give the same error, so a caller always gets a
// usable reference.
template <class T>
T& Find(const char* path) {
    Node* n = Services().Find(path);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (!c) throw DriverError(std::string("missing ") + path);
    return *c;
}

bool OnOff(const std::string& s) {
    if (s == "on") return true;
    if (s == "off") return false;
    throw DriverError("on or off, not " + s);
}

// The whole text must be a number: "1.5" passes, while "1.5s" stops after 3 of 4 characters and is
// refused. What stof throws for "abc" is swallowed so that it ends in the same DriverError as a
// negative value.
float Seconds(const std::string& s) {
    try {
        std::size_t used = 0;
        const float v = std::stof(s, &used);
        if (used == s.size() && v >= 0) return v;
    } catch (const std::exception&) {
    }
    throw DriverError("not a number of seconds: " + s);
}

// Does nothing when no application is running, so callers need no check of their own.
void Frames(int n) {
    if (engine::Application::instance) engine::Application::instance->Steps(n);
}

// Serves both as the reply of the ads command and as the state section. It does not call Services,
// so reading the state creates nothing; with neither the facade nor the Admob_Controler present it
// yields JSON null. The later blocks are added only for controllers that exist, so a reader must
// expect their keys to be absent.
nlohmann::json AdvertState() {
    if (!AdsManager::instance && !Admob_Controler::instance) return nullptr;
    auto& net = engine::AdNetworks::Simulated();
    nlohmann::json out = {{"removeAds", PrefCatalog::GetInt(PrefCatalog::RemoveAds)},
                          {"facade", AdsManager::instance != nullptr},
                          {"network", net.Describe()}};
    // A handle of 0 means no advert was made, so the network is asked about the interstitial only
    // when its handle is set.
    if (auto* a = Admob_Controler::instance)
        out["admob"] = {{"banner", a->bannerView != 0},
                        {"interstitialLoaded",
                         a->interstitial != 0 && net.IsInterstitialLoaded(a->interstitial)},
                        {"rewardedLoaded", net.IsRewardedVideoLoaded()}};
    if (auto* v = VideoAdsController::instance)
        out["videoService"] = {{"rewardReady", net.IsReady(v->ZoneID)},
                               {"defaultReady", net.IsReady("")}};
    if (auto* v = VungleController::instance)
        out["placements"] = {{"adInited", v->adInited}, {"playable", v->placements}};
    return out;
}

// The arguments still begin with "show", so the kind is a[1] and a placement's number a[2]. A
// placement without its number matches no branch and ends in "cannot show placement".
nlohmann::json Show(const Args& a) {
    if (a.size() < 2)
        throw DriverError("usage: ads show interstitial|reward|reward-direct|placement N");
    const std::string& what = a[1];
    if (what == "interstitial") {
        if (!AdsManager::instance) throw DriverError("no advert facade");
        AdsManager::instance->showAD();
    } else if (what == "reward") {
        DialogController::Adverts().showRewardVideo();
    } else if (what == "reward-direct") {
        DialogController::Adverts().showRewardVideoAdmob();
    } else if (what == "placement" && a.size() == 3) {
        auto* v = VungleController::instance;
        if (!v) throw DriverError("no placement network");
        if (a[2] == "1")
            v->onPlayPlacement1();
        else if (a[2] == "2")
            v->onPlayPlacement2();
        else if (a[2] == "3")
            v->onPlayPlacement3();
        else
            throw DriverError("placement 1, 2 or 3");
    } else {
        throw DriverError("cannot show " + what);
    }
    // The kind is read from the network one frame after the request, not straight from the call.
    Frames(1);
    return {{"showing", engine::AdNetworks::Simulated().showingKind()}};
}

// Services comes first so that the controllers are there even for a bare "ads". The settings are
// held by reference, so an assignment takes effect on the network itself. A subcommand with the
// wrong number of arguments falls through to the usage error.
nlohmann::json Ads(const Args& a) {
    Services();
    auto& net = engine::AdNetworks::Simulated();
    auto& s = net.settings();
    if (a.empty()) return AdvertState();
    const std::string& sub = a[0];
    if (sub == "fill" && a.size() == 3) {
        const bool on = OnOff(a[2]);
        const std::string& k = a[1];
        // Tells a misspelt kind from a valid one: "all" matches each of the five calls below,
        // "banner" just the first, and "baner" none, which leaves this false and raises the error.
        bool known = false;
        auto set = [&](const char* name, bool& flag) {
            if (k == name || k == "all") flag = on, known = true;
        };
        set("banner", s.fillBanner);
        set("interstitial", s.fillInterstitial);
        set("rewarded", s.fillRewarded);
        set("video", s.fillVideos);
        set("placement", s.fillPlacements);
        if (!known) throw DriverError("no advert kind " + k);
    } else if (sub == "outcome" && a.size() == 2) {
        if (a[1] == "completed")
            s.outcome = engine::SimulatedAdNetwork::Outcome::Completed;
        else if (a[1] == "skipped")
            s.outcome = engine::SimulatedAdNetwork::Outcome::Skipped;
        else if (a[1] == "failed")
            s.outcome = engine::SimulatedAdNetwork::Outcome::Failed;
        else
            throw DriverError("outcome completed, skipped or failed");
    } else if (sub == "timing" && a.size() == 3) {
        s.loadSeconds = Seconds(a[1]);
        s.playSeconds = Seconds(a[2]);
    } else if (sub == "click" && a.size() == 2) {
        s.clickThrough = OnOff(a[1]);
    } else if (sub == "show") {
        return Show(a);
    } else if (sub == "skip" && a.size() == 1) {
        net.Skip();
        Frames(1);
    } else if (sub == "dialog" && a.size() == 2) {
        // Whole rubies in the balance's range: a float held the amount inexactly and cast a
        // large one out of range.
        const long long amount = engine::ScriptDriver::ParseInt(a[1], "AMOUNT");
        if (amount < 0 || amount > std::numeric_limits<int>::max())
            throw DriverError("AMOUNT must be between 0 and " +
                              std::to_string(std::numeric_limits<int>::max()));
        auto* controller = DialogController::instance;
        if (!controller) throw DriverError("no dialog controller");
        controller->ShowDialog(DialogType::RewardedVideo, DialogShow::REPLACE_CURRENT);
        // The cast gives null both when no dialog is current and when the current one is of
        // another type, so the amount is set only on the right dialog.
        auto* dialog = dynamic_cast<RewardedVideoDialog*>(controller->current());
        if (!dialog) throw DriverError("the rewarded-video dialog did not open");
        dialog->SetAmount(static_cast<int>(amount));
        Frames(1);
        return {{"amount", dialog->amountText ? dialog->amountText->text() : ""}};
    } else {
        throw DriverError(
            "usage: ads [fill KIND on|off | outcome O | timing LOAD PLAY | click on|off | show "
            "WHAT | skip | dialog AMOUNT]");
    }
    // Branches that change a setting, and skip, end here and reply with the full state; show and
    // dialog have returned replies of their own.
    return AdvertState();
}

// Takes exactly one word; each branch returns its own reply, and an unknown word reaches the error
// at the end.
nlohmann::json Share(const Args& a) {
    if (a.size() != 1) throw DriverError("usage: share screenshot|link|more-apps|rate");
    if (a[0] == "screenshot") {
        auto& share = Find<ShareImageCanvas>("Services/Sharing");
        // The reply is a snapshot one frame after the routine starts, so "processing" tells a
        // script whether the component still reports itself busy.
        share.StartRoutine(share.ShareScreenshot());
        Frames(1);
        return {{"file", share.lastFile()}, {"processing", share.isProcessing}};
    }
    if (a[0] == "link") {
        auto& share = Find<ShareLink>("Services/Sharing");
        share.ButtonShare();
        Frames(1);
        return {{"link", share.link}, {"processing", share.isProcessing}};
    }
    if (a[0] == "more-apps") {
        auto& more = Find<MoreApps>("Services/Sharing");
        more.More_Apps();
        return {{"url", more.developerPage}};
    }
    if (a[0] == "rate") {
        Find<ButtonRate>("Services/Sharing").OnButtonClick();
        return {{"rated", CUtils::IsGameRated()}};
    }
    throw DriverError("cannot share " + a[0]);
}

}  // namespace

void RegisterAdvertCommands(engine::ScriptDriver& driver, GameState& state) {
    driver.RegisterCommand("ads", Ads);
    driver.RegisterCommand("share", Share);
    state.AddSection("adverts", AdvertState);
}
