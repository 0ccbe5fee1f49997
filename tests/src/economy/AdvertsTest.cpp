/*
 * Plays advert flows on a simulated network by stepping frames: loads, views, rewards and the
 * removal of banners. Much of the state is process-wide, so SetUp installs it afresh and Build
 * then wakes a whole tree of advert components on top of it. Tests let enough frames pass for a
 * load or a play to end, then read the balance, the kind of advert showing and the log. Two
 * counters keep the reward events of AdsManager and RewardVideo apart, which shows by which route
 * a view was paid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common/CPlayerPrefs.h"
#include "economy/Admob_Controler.h"
#include "economy/AdsManager.h"
#include "economy/CurrencyController.h"
#include "economy/NetworkAdvertService.h"
#include "economy/RewardVideo.h"
#include "economy/ShopDialog.h"
#include "economy/VideoAdsController.h"
#include "economy/VungleController.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/AdNetworkClock.h"
#include "engine/platform/AdNetworks.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/Label.h"
#include "ui/DialogController.h"

using engine::SimulatedAdNetwork;
using Outcome = SimulatedAdNetwork::Outcome;

// The advert components as the persistent object carries them, over a fresh simulated
// network with 1 s loads and 3 s plays.
class AdvertsTest : public ::testing::Test {
  protected:
    // Tests also call this by hand between table rows, so it must replace every instance and zero
    // the counters itself, not rely on a new fixture object.
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        CPlayerPrefs::useSecure = true;
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        auto owned = std::make_unique<SimulatedAdNetwork>();
        // A borrowed pointer: AdNetworks owns the network, so net has to be taken again after
        // another Install.
        net = owned.get();
        engine::AdNetworks::Install(std::move(owned));
        dialogs = std::make_unique<engine::Node>("DialogController");
        dialogs->AddComponent<DialogController>().adverts = &service;
        facadeWatched = directWatched = 0;
        paid = AdsManager::VideoWatched.Add([this] { ++facadeWatched; });
        paidDirect = RewardVideo::VideoWatched.Add([this] { ++directWatched; });
    }
    // The component trees go first, with a frame stepped after them, while the network and the
    // preference store they used are still installed.
    void TearDown() override {
        roots.clear();
        engine::Frame::Step();
        dialogs.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::AdNetworks::Install(nullptr);
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // One copy of the persistent object's advert components.
    engine::Node& Build() {
        auto root = std::make_unique<engine::Node>("Adverts");
        // The tree stays inactive until it is wired, so the placement ids and the reward label are
        // set before the components start.
        root->SetActive(false);
        root->AddComponent<engine::AdNetworkClock>();
        root->AddChild("AdsManager").AddComponent<AdsManager>();
        root->AddChild("Admob_Controler").AddComponent<Admob_Controler>();
        root->AddChild("VideoAdsController").AddComponent<VideoAdsController>();
        auto& vungle = root->AddChild("VungleController").AddComponent<VungleController>();
        vungle.VungleAppID = "app";
        vungle.PlacementID_1_DEFAULT = "P1";
        vungle.PlacementID_2_INTERSTITIAL = "P2";
        vungle.PlacementID_3_REWARD = "P3";
        rewardText = &root->AddChild("RewardText").AddComponent<engine::Label>();
        vungle.rewardtext = rewardText;
        root->AddChild("RewardVideo").AddComponent<RewardVideo>().listenToSharedVideo = false;
        roots.push_back(std::move(root));
        roots.back()->SetActive(true);
        engine::Frame::Step();
        // The reference survives a later Build: growing roots moves the pointers, not the nodes.
        return *roots.back();
    }
    // Counts 60 frames to a second; the added half rounds to the nearest frame, so 1.1 s is 66
    // frames. The tests' 1.1 s and 3.1 s waits outlast a 1 s load and a 3 s play by six frames.
    static void Seconds(float s) { engine::Frame::Steps(static_cast<int>(s * 60.0f + 0.5f)); }
    static int Balance() { return CurrencyController::GetBalance(); }

    SimulatedAdNetwork* net = nullptr;
    NetworkAdvertService service;
    std::unique_ptr<engine::Node> dialogs;  // hands the service to every screen
    std::vector<std::unique_ptr<engine::Node>> roots;
    // Points into the tree built last and dangles once roots is cleared.
    engine::Label* rewardText = nullptr;
    int facadeWatched = 0, directWatched = 0;
    engine::Subscription paid, paidDirect;
};

TEST_F(AdvertsTest, InterstitialShowsOnlyWhatHasLoadedAndLoadsForTheNextWin) {
    // With no fill, the load begun at start-up brings nothing, so the first showAD below meets an
    // empty slot.
    net->settings().fillInterstitial = false;
    Build();
    Seconds(1.1f);
    net->settings().fillInterstitial = true;

    DialogController::Adverts().showAD();  // nothing loaded: a load starts, nothing shows
    EXPECT_EQ(net->showingKind(), "");
    Seconds(1.1f);
    AdsManager::instance->showAD();
    EXPECT_EQ(net->showingKind(), "interstitial");
    Seconds(3.1f);
    AdsManager::instance->showAD();  // the shown one is spent: another load, nothing shown
    EXPECT_EQ(net->shownCount("interstitial"), 1);

    // Adverts removed: no interstitial, loaded or not.
    Seconds(1.1f);
    // The wait above lets the load begun by the last showAD finish, so a count still at 1 is due
    // to the preference and not to an empty slot.
    engine::PreferenceStore::Instance().SetInt("RemoveAds", 1);
    AdsManager::instance->showAD();
    EXPECT_EQ(net->shownCount("interstitial"), 1);
}

TEST_F(AdvertsTest, FacadeRewardedVideoPrefersTheFirstNetworkAndPaysOnce) {
    // The first network is used whenever it has a video, the second only when the first has none.
    // The amount the network reports, 10 coins in the log, is not what is credited: a completed
    // view adds 100 by either route.
    struct Case {
        bool admobFill, videoFill;
        Outcome outcome;
        std::string shown;
        int pays;
        std::string log;
    } cases[] = {
        {true, true, Outcome::Completed, "rewarded", 100,
         "HandleRewardBasedVideoRewarded event received for 10 coins"},
        {true, true, Outcome::Skipped, "rewarded", 0,
         "HandleRewardBasedVideoClosed event received"},
        {false, true, Outcome::Completed, "video", 100, "Ad Finished. Rewarding player..."},
        {false, true, Outcome::Skipped, "video", 0, "Ad skipped. Son, I am dissapointed in you"},
        {false, true, Outcome::Failed, "video", 0, "I swear this has never happened to me before"},
        {false, false, Outcome::Completed, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + " " + std::to_string(c.pays));
        // The framework has already run SetUp before the body and runs TearDown after it, so
        // tearing down first keeps the pairs balanced. The settings come after SetUp, which makes
        // a new net, and before Build, which starts the loads.
        TearDown();
        SetUp();
        net->settings().fillRewarded = c.admobFill;
        net->settings().fillVideos = c.videoFill;
        net->settings().outcome = c.outcome;
        Build();
        Seconds(1.1f);
        const int before = Balance();
        DialogController::Adverts().showRewardVideo();
        engine::Frame::Step();
        EXPECT_EQ(net->showingKind(), c.shown);
        Seconds(3.1f);
        EXPECT_EQ(Balance() - before, c.pays);
        // Counts events, not coins: a view paying 100 raises the event once.
        EXPECT_EQ(facadeWatched, c.pays ? 1 : 0);
        EXPECT_EQ(directWatched, 0);
        if (!c.log.empty()) {
            EXPECT_TRUE(engine::Log::Contains(c.log));
        }
        if (c.pays) {
            EXPECT_TRUE(engine::Log::Contains("Rewaed user here"));
        }
        // In these rows the second network could fill too, so zero videos shows that preference,
        // not lack of choice, decided.
        if (c.shown == "rewarded") {
            EXPECT_EQ(net->shownCount("video"), 0);
        }
    }
}

TEST_F(AdvertsTest, DirectVideoPaysOnFinishAndIsRefusedWhileAdvertsAreRemoved) {
    for (auto [outcome, pays, line] :
         {std::tuple{Outcome::Completed, 100, "Video completed - Offer a reward to the player"},
          std::tuple{Outcome::Skipped, 0, "Video was skipped - Do NOT reward the player"},
          std::tuple{Outcome::Failed, 0, "Video failed to show"}}) {
        TearDown();
        SetUp();
        net->settings().outcome = outcome;
        Build();
        Seconds(1.1f);
        const int before = Balance();
        ShopDialog shop;
        shop.ShowRewardVideo();
        Seconds(3.2f);
        // The same 100 coins as by the facade, but announced by RewardVideo's event, so the
        // facade's counter must stay at 0.
        EXPECT_EQ(Balance() - before, pays);
        EXPECT_EQ(directWatched, pays ? 1 : 0);
        EXPECT_EQ(facadeWatched, 0);
        EXPECT_TRUE(engine::Log::Contains(line));
    }
    // Not ready: the service reports a failure.
    TearDown();
    SetUp();
    Build();
    // Only the frame stepped in Build has passed, far less than the 1 s load, so no video is
    // ready.
    DialogController::Adverts().showRewardVideoAdmob();
    engine::Frame::Step();
    EXPECT_TRUE(engine::Log::Contains("Video failed to show"));

    engine::PreferenceStore::Instance().SetInt("RemoveAds", 1);
    // Long enough for a video to load, so that the refusal below comes from the preference alone.
    Seconds(1.1f);
    const int before = Balance();
    ShopDialog().ShowRewardVideo();
    Seconds(3.2f);
    EXPECT_EQ(net->shownCount("video"), 0);
    EXPECT_EQ(Balance(), before);
}

TEST_F(AdvertsTest, PlacementNetworkPaysOnlyACompletedViewOfTheRewardPlacement) {
    Build();
    Seconds(2.2f);  // up, then placements 2 and 3 loaded
    auto* v = VungleController::instance;
    ASSERT_TRUE(v->adInited);
    EXPECT_TRUE(v->placements.at("P3"));
    EXPECT_TRUE(v->isVungle_Reward_Available());
    EXPECT_TRUE(engine::Log::Contains("SDK initialized"));
    EXPECT_TRUE(
        engine::Log::Contains("Ad's playable state has been changed! placementID P3. Now: True"));

    // This view runs with the default outcome, a completed one, so it is the placement that
    // withholds the reward.
    const int before = Balance();
    v->onPlayPlacement2();
    Seconds(3.1f);
    EXPECT_EQ(Balance(), before) << "placement 2 pays nothing";
    EXPECT_EQ(net->lastPlayOptions().at(0).first, "orientation");

    net->settings().outcome = Outcome::Skipped;
    v->onPlayPlacement3();
    Seconds(3.1f);
    EXPECT_EQ(Balance(), before) << "an incomplete view pays nothing";
    EXPECT_TRUE(engine::Log::Contains(
        "Ad finished - placementID P3, was call to action clicked:False, is completed view:False"));
    EXPECT_FALSE(v->isVungle_Reward_Available()) << "nothing reloads after a view";

    // The skipped view used up the loaded advert, so placement 3 has to be loaded by hand and
    // given its second before it can play again.
    v->onLoadPlacement3();
    Seconds(1.1f);
    net->settings().outcome = Outcome::Completed;
    v->onPlayPlacement3();
    Seconds(3.1f);
    EXPECT_EQ(Balance(), before + 100);
    // One event after three plays: the two unpaid views raised none.
    EXPECT_EQ(facadeWatched, 1);
    EXPECT_EQ(rewardText->text(), "reward user");
    EXPECT_TRUE(engine::Log::Contains("is starting!  Pause your game  animation or sound here."));
}

TEST_F(AdvertsTest, EqualPlacementIdsKeepThePlacementNetworkOff) {
    auto root = std::make_unique<engine::Node>("Adverts");
    root->SetActive(false);
    auto& v = root->AddComponent<VungleController>();
    // Two equal ids out of three are enough to keep the network off, even though the third
    // differs.
    v.PlacementID_1_DEFAULT = v.PlacementID_2_INTERSTITIAL = "same";
    v.PlacementID_3_REWARD = "other";
    root->SetActive(true);
    Seconds(2);
    EXPECT_FALSE(v.adInited);
    // Start-up was never begun, which adInited alone could not tell from a start still under way.
    EXPECT_FALSE(engine::Log::Contains("Initializing the Vungle SDK"));
    v.onPlayPlacement3();  // no third placement: nothing to play
    EXPECT_EQ(net->showingKind(), "");
}

TEST_F(AdvertsTest, SecondCopyOfTheControllersAddsNoBannerNorHandlers) {
    Build();
    auto* first = Admob_Controler::instance;
    // Taken with one copy alive; if the second copy added handlers, a single view could be paid
    // twice.
    const auto rewardedListeners = net->onRewarded.listenerCount();
    const auto finishListeners = net->onAdFinish.listenerCount();
    engine::Node& second = Build();
    Seconds(1.1f);
    EXPECT_EQ(Admob_Controler::instance, first);
    EXPECT_EQ(net->Describe()["banners"].size(), 1u);
    EXPECT_EQ(net->onRewarded.listenerCount(), rewardedListeners);
    EXPECT_EQ(net->onAdFinish.listenerCount(), finishListeners);
    EXPECT_EQ(second.Find("Admob_Controler"), nullptr) << "the copy removed its own object";

    // One completed video pays once.
    const int before = Balance();
    DialogController::Adverts().showRewardVideo();
    Seconds(3.2f);
    EXPECT_EQ(Balance(), before + 100);
}

TEST_F(AdvertsTest, RemovingAdvertsTakesTheBannerAwayAtOnceAndOnLaterStarts) {
    Build();
    Seconds(1.1f);
    ASSERT_TRUE(net->bannerVisible());
    const int before = Balance();
    // No frame is stepped before the next check, so the banner has to go within this call.
    ShopDialog().removeads();
    EXPECT_FALSE(net->bannerVisible());
    EXPECT_EQ(Balance(), before + ShopDialog::kRemoveAdsBonus);

    // A later start of the application.
    roots.clear();
    engine::Frame::Step();
    // A new network and a new tree play the part of a restart. The preference store is kept, and
    // with it the removal of adverts.
    engine::AdNetworks::Install(std::make_unique<SimulatedAdNetwork>());
    net = &engine::AdNetworks::Simulated();
    Build();
    Seconds(1.1f);
    EXPECT_FALSE(net->bannerVisible());
    // A hidden banner would pass the check above; an empty list means none was created.
    EXPECT_EQ(net->Describe()["banners"].size(), 0u);
}

// A whole amount carries no decimal point, and 0.1, which has no exact binary form, shows no stray
// digits.
TEST(AdvertAmountTest, RewardAmountInItsShortestForm) {
    EXPECT_EQ(Admob_Controler::AmountText(10), "10");
    EXPECT_EQ(Admob_Controler::AmountText(2.5), "2.5");
    EXPECT_EQ(Admob_Controler::AmountText(0.1), "0.1");
}
