/*
 * Drives SimulatedAdNetwork by a hand-moved clock: calls such as load and show only ask for
 * something, and Advance moves time and delivers the events. With the default settings a load
 * takes 1 s and a play 3 s, and the tests step to just before and onto those limits. One object
 * serves rewarded videos, interstitials, banners, a video service with result callbacks, and named
 * placements. Events are written down as strings, so that their order, number and content are
 * compared together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SimulatedAdNetwork.h"

using engine::SimulatedAdNetwork;
using Outcome = SimulatedAdNetwork::Outcome;
using ShowResult = engine::VideoAdSdk::ShowResult;

namespace {

// The two forms differ only in the separator: "~" in an app id, "/" in a unit id, each between 16
// and 10 digits.
constexpr const char* kApp = "ca-app-pub-1234567890123456~1234567890";
constexpr const char* kUnit = "ca-app-pub-1234567890123456/1234567890";

// A network with 1 s loads and 3 s plays whose rewarded-video events are written down.
struct Recorded {
    SimulatedAdNetwork net;
    std::vector<std::string> events;
    // Declared last, so the subscriptions are destroyed before the events and the network. The
    // handlers capture this, so a Recorded must stay where it was built: handlers in a copy would
    // still write to the original.
    std::vector<engine::Subscription> subs;

    Recorded() {
        subs.push_back(net.onRewardedLoaded.Add([this] { events.push_back("loaded"); }));
        subs.push_back(net.onRewardedFailedToLoad.Add(
            [this](std::string m) { events.push_back("failed: " + m); }));
        subs.push_back(net.onRewardedOpening.Add([this] { events.push_back("opening"); }));
        subs.push_back(net.onRewardedStarted.Add([this] { events.push_back("started"); }));
        subs.push_back(net.onRewarded.Add([this](engine::AdSdk::Reward r) {
            // The amount is cut to a whole number to give a stable text: 7 of "gems" becomes
            // "rewarded 7 gems".
            events.push_back("rewarded " + std::to_string(static_cast<int>(r.amount)) + " " +
                             r.type);
        }));
        subs.push_back(net.onRewardedClosed.Add([this] { events.push_back("closed"); }));
        subs.push_back(net.onRewardedLeftApplication.Add([this] { events.push_back("left"); }));
    }
    // Hands over the events so far and leaves the list empty, so each check sees only what
    // happened since the last one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

}  // namespace

TEST(SimulatedAdNetworkTest, IdentifierForms) {
    EXPECT_TRUE(SimulatedAdNetwork::IsAppId(kApp));
    EXPECT_TRUE(SimulatedAdNetwork::IsUnitId(kUnit));
    // Each entry breaks one rule: empty, 15 digits before the slash, 11 after it, a wrong prefix,
    // a letter among the digits, and an app id where a unit id is due.
    for (const char* bad :
         {"", "ca-app-pub-123456789012345/1234567890", "ca-app-pub-1234567890123456/12345678901",
          "xa-app-pub-1234567890123456/1234567890", "ca-app-pub-12345678901234a6/1234567890", kApp})
        EXPECT_FALSE(SimulatedAdNetwork::IsUnitId(bad)) << bad;
    EXPECT_FALSE(SimulatedAdNetwork::IsAppId(kUnit));
}

TEST(SimulatedAdNetworkTest, RewardedVideoLoadsThenPlaysOnceByOutcome) {
    struct Case {
        Outcome outcome;
        bool click;
        // The events expected when the play ends. Only a completed view is rewarded, a click adds
        // "left", and "closed" comes last in each case.
        std::vector<std::string> end;
    } cases[] = {
        {Outcome::Completed, false, {"rewarded 7 gems", "closed"}},
        {Outcome::Skipped, false, {"closed"}},
        {Outcome::Failed, true, {"left", "closed"}},
    };
    for (const Case& c : cases) {
        Recorded r;
        r.net.settings().outcome = c.outcome;
        r.net.settings().clickThrough = c.click;
        r.net.settings().rewardAmount = 7;
        r.net.settings().rewardType = "gems";
        r.net.Initialize(kApp);
        r.net.LoadRewardedVideo(kUnit);
        // The refusal leaves its mark further down: only "loaded" is recorded at first, and the
        // shown count ends at 1, not 2.
        r.net.ShowRewardedVideo();  // still loading: refused
        // 0.9 s falls just short of the 1 s load, and the further 0.1 s reaches it.
        r.net.Advance(0.9f);
        EXPECT_FALSE(r.net.IsRewardedVideoLoaded());
        r.net.Advance(0.1f);
        EXPECT_TRUE(r.net.IsRewardedVideoLoaded());
        EXPECT_EQ(r.Take(), (std::vector<std::string>{"loaded"}));

        r.net.ShowRewardedVideo();
        EXPECT_TRUE(r.Take().empty()) << "events only come from Advance";
        EXPECT_FALSE(r.net.IsRewardedVideoLoaded()) << "a shown video is spent";
        // A step of no length still delivers waiting events but uses up no playing time, so the
        // full 3 s remain.
        r.net.Advance(0);
        EXPECT_EQ(r.Take(), (std::vector<std::string>{"opening", "started"}));
        EXPECT_EQ(r.net.showingKind(), "rewarded");
        // 2.9 s must end nothing; the 0.1 s after it completes the 3 s and brings the closing
        // events.
        r.net.Advance(2.9f);
        EXPECT_TRUE(r.Take().empty());
        r.net.Advance(0.1f);
        EXPECT_EQ(r.Take(), c.end);
        EXPECT_EQ(r.net.showingKind(), "");
        EXPECT_EQ(r.net.shownCount("rewarded"), 1);
    }
}

TEST(SimulatedAdNetworkTest, LoadRefusalsReportTheirReason) {
    struct Case {
        bool init;
        // The refusals are for a load before Initialize, a malformed unit id, which is repeated in
        // the message, and a network with no advert to give.
        std::string unit;
        bool fill;
        std::string message;
    } cases[] = {
        {false, kUnit, true, "failed: Network not initialized"},
        {true, "rewarded", true, "failed: Invalid ad unit id: rewarded"},
        {true, kUnit, false, "failed: No fill"},
    };
    for (const Case& c : cases) {
        Recorded r;
        r.net.settings().fillRewarded = c.fill;
        if (c.init) r.net.Initialize(kApp);
        r.net.LoadRewardedVideo(c.unit);
        // A refusal is also reported from Advance, not from within the load call.
        r.net.Advance(1);
        EXPECT_EQ(r.Take(), (std::vector<std::string>{c.message}));
        EXPECT_FALSE(r.net.IsRewardedVideoLoaded());
    }
    // A failed load may be tried again, and a load while loaded changes nothing.
    Recorded r;
    r.net.settings().fillRewarded = false;
    r.net.Initialize(kApp);
    r.net.LoadRewardedVideo(kUnit);
    r.net.Advance(1);
    r.net.settings().fillRewarded = true;
    r.net.LoadRewardedVideo(kUnit);
    r.net.Advance(1);
    // The video is already loaded, so this request must add no second "loaded" to the list checked
    // below.
    r.net.LoadRewardedVideo(kUnit);
    r.net.Advance(1);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"failed: No fill", "loaded"}));
}

TEST(SimulatedAdNetworkTest, InterstitialsAndBannersOneFullScreenAdvertAtATime) {
    SimulatedAdNetwork net;
    net.Initialize(kApp);
    const auto banner = net.CreateBanner(kUnit);
    net.LoadBanner(banner);
    // A show request made before the load has finished is remembered: the banner appears after
    // Advance(1) without a second call.
    net.ShowBanner(banner);
    EXPECT_FALSE(net.bannerVisible()) << "not loaded yet";
    const auto first = net.CreateInterstitial(kUnit);
    const auto second = net.CreateInterstitial(kUnit);
    net.LoadInterstitial(first);
    net.LoadInterstitial(second);
    net.Advance(1);
    EXPECT_TRUE(net.bannerVisible());
    ASSERT_TRUE(net.IsInterstitialLoaded(first));

    net.ShowInterstitial(first);
    // An interstitial is spent as soon as it is shown, not when it closes.
    EXPECT_FALSE(net.IsInterstitialLoaded(first));
    net.ShowInterstitial(second);  // one covers the screen already
    // The refused show does not use up the second advert, so it can be shown once the first has
    // run its 3 s.
    EXPECT_TRUE(net.IsInterstitialLoaded(second));
    EXPECT_EQ(net.shownCount("interstitial"), 1);
    net.Advance(3);
    EXPECT_EQ(net.showingKind(), "");
    net.ShowInterstitial(second);
    EXPECT_EQ(net.shownCount("interstitial"), 2);

    // Destroying a banner that is on screen must also take it off the screen.
    net.DestroyBanner(banner);
    EXPECT_FALSE(net.bannerVisible());
}

TEST(SimulatedAdNetworkTest, VideoServiceReadinessAndResults) {
    // Each simulated outcome is paired with the result the callback must receive; every pair gets
    // its own network.
    for (auto [outcome, expected] : {std::pair{Outcome::Completed, ShowResult::Finished},
                                     std::pair{Outcome::Skipped, ShowResult::Skipped},
                                     std::pair{Outcome::Failed, ShowResult::Failed}}) {
        SimulatedAdNetwork net;
        net.settings().outcome = outcome;
        std::vector<ShowResult> results;
        auto record = [&results](ShowResult r) { results.push_back(r); };
        EXPECT_FALSE(net.IsReady("rewardedVideo"));
        net.Initialize("1000001", true);
        // A show that cannot start still answers its callback once, with Failed, on the next
        // Advance. A caller waiting for the result is never left hanging.
        net.Show("rewardedVideo", record);  // not ready yet
        EXPECT_TRUE(results.empty()) << "reported from Advance, not from Show";
        net.Advance(0);
        EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed}));
        // The earlier Advance(0) added no time, so this second is what completes the first
        // caching.
        net.Advance(1);
        EXPECT_TRUE(net.IsReady("rewardedVideo"));
        EXPECT_TRUE(net.IsReady(""));
        EXPECT_FALSE(net.IsReady("elsewhere"));

        // Drops the Failed from the early show, so the comparison below covers the real play
        // alone.
        results.clear();
        net.Show("rewardedVideo", record);
        EXPECT_TRUE(net.isShowing());
        EXPECT_FALSE(net.IsReady("")) << "nothing else is ready while a video plays";
        // The play uses up the whole 3 s, so caching of the next video starts only now and needs 1
        // s more.
        net.Advance(3);
        EXPECT_EQ(results, (std::vector<ShowResult>{expected}));
        EXPECT_FALSE(net.IsReady("rewardedVideo")) << "cached again after the view";
        net.Advance(1);
        EXPECT_TRUE(net.IsReady("rewardedVideo"));
    }
}

TEST(SimulatedAdNetworkTest, PlacementsInitLoadPlayAndSkip) {
    SimulatedAdNetwork net;
    std::vector<std::string> events;
    auto s1 = net.onInitialize.Add([&] { events.push_back("init"); });
    auto s2 = net.onAdStart.Add([&](std::string id) { events.push_back("start " + id); });
    auto s3 = net.onAdPlayableChanged.Add(
        [&](std::string id, bool p) { events.push_back("playable " + id + (p ? " 1" : " 0")); });
    auto s4 = net.onAdFinish.Add([&](std::string id, bool click, bool done) {
        // Click and completion appear as optional suffixes: "finish C done" is a full view without
        // a click, "finish C" one closed early.
        events.push_back("finish " + id + (click ? " click" : "") + (done ? " done" : ""));
    });
    net.Init("app", {"A", "B", "C"});
    // The later list holds only "init" after a full second, so this early load was dropped, not
    // queued.
    net.LoadAd("C");  // before the network is up: ignored
    net.Advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"init"}));
    net.LoadAd("C");
    // "Z" was not among the placements given to Init; the exact event list below shows that it
    // causes no event.
    net.LoadAd("Z");
    net.Advance(1);
    EXPECT_TRUE(net.IsAdvertAvailable("C"));
    EXPECT_FALSE(net.IsAdvertAvailable("A"));
    net.PlayAd("A");  // not loaded: nothing
    // The options are kept as key and value pairs, and the test reads the first value back through
    // lastPlayOptions.
    net.PlayAd("C", {{"userTag", "u"}});
    net.Advance(3);
    EXPECT_EQ(net.lastPlayOptions().at(0).second, "u");
    // The placement turns playable when loaded and unplayable once its play has started, before
    // the finish is reported. "A" and "Z" leave no trace.
    EXPECT_EQ(events, (std::vector<std::string>{"init", "playable C 1", "start C", "playable C 0",
                                                "finish C done"}));

    // Closing early is a view that did not complete.
    events.clear();
    net.LoadAd("C");
    net.Advance(1);
    net.PlayAd("C");
    net.Advance(1);
    // Only 1 of the 3 s has passed. Skip clears the screen at once, while the finish event waits
    // for the next Advance.
    net.Skip();
    EXPECT_EQ(net.showingKind(), "");
    net.Advance(0);
    // Runs well past the original end of the play, to show that the skipped view does not finish a
    // second time.
    net.Advance(5);
    EXPECT_EQ(events.back(), "finish C");
    EXPECT_EQ(std::count(events.begin(), events.end(), "finish C"), 1);
}
