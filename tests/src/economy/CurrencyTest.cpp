/*
 * Checks the ruby balance and the screens that show it, spend it or add to it, against an
 * in-memory preference store, a recording advert service and a simulated shop counter. A test
 * calls the static functions of CurrencyController or a handler of a screen, then compares the
 * balance, the stored keys and the events the fixture has gathered. Preferences, clock, frames and
 * scheduler are shared by the whole process, so the fixture resets them before a test builds its
 * nodes. Screens are built on an inactive node, wired, and only then activated, so that they wake
 * with their fields set.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/AdvertService.h"
#include "common/CPlayerPrefs.h"
#include "common/MonoUtils.h"
#include "economy/CurrencyBallance.h"
#include "economy/CurrencyController.h"
#include "economy/RubyPacks.h"
#include "economy/ShopDialog.h"
#include "economy/ShowRemoveAds.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Purchases.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/AudioPlayer.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"

using V = std::vector<std::string>;

// Starts each test from an empty store, where the balance reads as 10. The subscriptions are
// declared after the event list their callbacks write to, so they are destroyed before it.
class CurrencyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The store is handed over to the preferences, so a plain pointer is kept for counting
        // saves and reading raw keys. It is good only while that instance is installed.
        auto owned = std::make_unique<engine::MemoryPreferenceStore>();
        store = owned.get();
        engine::PreferenceStore::SetInstance(std::move(owned));
        CPlayerPrefs::useSecure = true;
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Log::SetEcho(false);
        // Both callbacks append to one list, so a test can check the order of the two events and
        // not just that they came.
        changed = CurrencyController::onBalanceChanged.Add([this] { events.push_back("changed"); });
        increased = CurrencyController::onBallanceIncreased.Add(
            [this](int amount) { events.push_back("increased " + std::to_string(amount)); });
        dialogs = std::make_unique<engine::Node>("DialogController");
        dialogs->AddComponent<DialogController>().adverts = &adverts;
    }
    void TearDown() override {
        // Screens go first, then the dialog node that serves them. Scheduler and store follow, so
        // whatever the nodes do while being destroyed still finds both in place.
        root.reset();
        dialogs.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }
    // Turns seconds into frames at 60 a second. Adding a half rounds to the nearest frame: 0.8 s
    // gives 48.5, cut to 48, where a product just under 48 would otherwise be cut to 47.
    static void Seconds(float s) { engine::Frame::Steps(static_cast<int>(s * 60.0f + 0.5f)); }
    // Hands over the events since the last call and leaves the list empty, so each expectation
    // covers only the steps just before it.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    engine::MemoryPreferenceStore* store = nullptr;
    std::unique_ptr<engine::Node> root;
    RecordingAdvertService adverts;
    std::unique_ptr<engine::Node> dialogs;  // hands the adverts to every screen
    V events;
    engine::Subscription changed, increased;
};

TEST_F(CurrencyTest, BalanceFlowsAndRefusals) {
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    // Taken after the first read, so a save caused by that read would not count among the three
    // changes below.
    const int savesBefore = store->SaveCount();

    CurrencyController::CreditBalance(100);
    EXPECT_EQ(CurrencyController::GetBalance(), 110);
    EXPECT_EQ(Take(), (V{"changed", "increased 100"}));

    // One ruby more than the 110 held: a refused debit changes nothing and tells nobody.
    EXPECT_FALSE(CurrencyController::DebitBalance(111));
    EXPECT_EQ(CurrencyController::GetBalance(), 110);
    EXPECT_TRUE(Take().empty());

    // The exact balance may be spent, down to 0. A debit raises only the general event, not the
    // one for increases.
    EXPECT_TRUE(CurrencyController::DebitBalance(110));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(Take(), (V{"changed"}));

    // Setting the balance raises no event, so the tests below can use it to prepare a balance
    // unnoticed.
    CurrencyController::SetBalance(42);
    EXPECT_EQ(CurrencyController::GetBalance(), 42);
    EXPECT_TRUE(Take().empty());
    // Every change reached the disk, and the stored value is not the plain number.
    EXPECT_EQ(store->SaveCount() - savesBefore, 3);
    EXPECT_NE(store->GetString("coins"), "42");
}

TEST_F(CurrencyTest, ListenersSeeTheNewBalance) {
    // No valid balance is negative, so -1 would show that the listener was not called. The
    // expected 15 is 10 + 5, which proves the new value is in place before the event goes out.
    int seen = -1;
    auto probe =
        CurrencyController::onBalanceChanged.Add([&] { seen = CurrencyController::GetBalance(); });
    CurrencyController::CreditBalance(5);
    EXPECT_EQ(seen, 15);
}

// The balance keeps to the range the store reads back: a credit past it stops at its top, so
// an honest balance is never taken for a forged one at the next read.
TEST_F(CurrencyTest, HugeCreditsStopAtTheLargestBalance) {
    constexpr int top = 100'000'000;
    CurrencyController::SetBalance(2'000'000'000);
    EXPECT_EQ(CurrencyController::GetBalance(), top);
    // 100,000,000 + 2,000,000,000 still fits an int, so this checks the cap itself and not a
    // wrapped sum.
    CurrencyController::CreditBalance(2'000'000'000);
    EXPECT_EQ(CurrencyController::GetBalance(), top);
    CurrencyController::SetBalance(5);
    // Taking away the lowest int means adding 2,147,483,648. With the 5 held, that is past the
    // largest int, so the result has to be capped without ever being worked out in an int.
    EXPECT_TRUE(CurrencyController::DebitBalance(std::numeric_limits<int>::min()));
    EXPECT_EQ(CurrencyController::GetBalance(), top);
}

// A balance edited in the store outside its range is not taken: it reads as the starting
// balance, in the store as well, with a warning, and credits and debits go on from there.
TEST_F(CurrencyTest, AForgedBalanceReadsAsTheStartingOne) {
    // One past the top, one below zero, and both ends of int.
    for (const int forged :
         {100'000'001, std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(forged);
        engine::Log::Clear();
        CPlayerPrefs::SetInt("coins", forged);
        EXPECT_EQ(CurrencyController::GetBalance(), 10);
        EXPECT_TRUE(engine::Log::Contains("Preference coins holds"));
        EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 10);
        // The read above has replaced the forged value with 10, so it is put back for the credit
        // to meet it by itself: 10 + 5 = 15. The debit below gets the same treatment: 10 - 10 = 0.
        CPlayerPrefs::SetInt("coins", forged);
        CurrencyController::CreditBalance(5);
        EXPECT_EQ(CurrencyController::GetBalance(), 15);
        CPlayerPrefs::SetInt("coins", forged);
        EXPECT_TRUE(CurrencyController::DebitBalance(10));
        EXPECT_EQ(CurrencyController::GetBalance(), 0);
    }
}

TEST_F(CurrencyTest, LabelPlaysTheCoinEffectWhenTheBalanceItShowsChanges) {
    root = std::make_unique<engine::Node>("Screen");
    root->SetActive(false);
    auto& holder = root->AddComponent<MonoUtils>();
    int effects = 0;
    // Counts the effects and makes a plain child that the test can find by name.
    holder.AddcoinEffect = [&effects](engine::Node& parent) -> engine::Node& {
        ++effects;
        return parent.AddChild("CoinEffect");
    };
    engine::Node& bar = root->AddChild("Bar");
    // Bar and label stand apart, so the position check below can tell an effect placed at the bar
    // from one placed at the label.
    bar.SetLocalPosition({3, 4, 0});
    engine::Node& labelNode = bar.AddChild("Balance");
    labelNode.SetLocalPosition({50, 0, 0});
    auto& label = labelNode.AddComponent<engine::Label>();
    labelNode.AddComponent<CurrencyBallance>();
    root->SetActive(true);

    // The first showing is no change.
    EXPECT_EQ(label.text(), "10");
    EXPECT_EQ(effects, 0);
    CurrencyController::CreditBalance(0);
    EXPECT_EQ(effects, 0) << "the same value again";

    // No event goes out here, so the label keeps its old text. The credit then brings it from 10
    // straight to 70 + 250 = 320, with one effect for the whole jump.
    CurrencyController::SetBalance(70);
    EXPECT_EQ(label.text(), "10");
    CurrencyController::CreditBalance(250);
    EXPECT_EQ(label.text(), "320");
    EXPECT_EQ(effects, 1);
    ASSERT_NE(labelNode.Find("CoinEffect"), nullptr);
    EXPECT_EQ(labelNode.Find("CoinEffect")->position(), bar.position());

    Seconds(0.8f);
    EXPECT_EQ(labelNode.Find("CoinEffect"), nullptr);

    // A destroyed label no longer listens.
    labelNode.Destroy();
    // Lets a frame pass so that the destruction is done before the next credit.
    engine::Frame::Step();
    CurrencyController::CreditBalance(1);
    EXPECT_EQ(effects, 1);
}

// The parameter is the balance the panel opens with.
class RemoveAdsPanelTest : public CurrencyTest, public ::testing::WithParamInterface<int> {};

TEST_P(RemoveAdsPanelTest, OffersTheConfirmOnlyFrom2000) {
    const int balance = GetParam();
    CurrencyController::SetBalance(balance);
    root = std::make_unique<engine::Node>("Panel");
    root->SetActive(false);
    auto& statement = root->AddChild("Statement").AddComponent<engine::Label>();
    // Wide enough for every statement on one line.
    engine::EnsureRectTransform(statement.node()).SetSize({4000, 80});
    engine::Node& storeBtn = root->AddChild("StoreBtn");
    engine::Node& removeBtn = root->AddChild("RemoveAdsBtn");
    auto& panel = root->AddComponent<ShowRemoveAds>();
    panel.RemoveadsStatment = &statement;
    panel.StoreBtn = &storeBtn;
    panel.RemoveAdsBtn = &removeBtn;
    root->SetActive(true);
    engine::Frame::Step();

    const bool enough = balance >= 2000;
    EXPECT_EQ(removeBtn.activeSelf(), enough);
    EXPECT_EQ(storeBtn.activeSelf(), !enough);
    // The label holds the shaped text, so the expected statement goes through the same shaping
    // before it is compared.
    EXPECT_EQ(statement.text(),
              engine::ArabicShaper::shape(enough ? panel.confirmStatement : panel.shortStatement,
                                          true, false));
    if (!enough) return;

    panel.YesBtn();
    EXPECT_EQ(CurrencyController::GetBalance(), balance - 2000);
    EXPECT_EQ(store->GetInt("RemoveAds"), 1);
    EXPECT_FALSE(removeBtn.activeSelf());
    EXPECT_EQ(statement.text(), engine::ArabicShaper::shape(panel.doneStatement, true, false));
    EXPECT_EQ(adverts.bannersDestroyed, 1) << "paid for: the banner goes at once";

    // Pressed again with the rubies gone: refused, adverts stay as they are.
    store->DeleteKey("RemoveAds");
    removeBtn.SetActive(true);
    // With the key deleted and the button back, only the balance can refuse the sale: 2000 and
    // 3500 have left 0 and 1500, both under the price.
    panel.YesBtn();
    EXPECT_EQ(CurrencyController::GetBalance(), balance - 2000);
    EXPECT_FALSE(store->HasKey("RemoveAds"));
    EXPECT_TRUE(storeBtn.activeSelf());
}

// One ruby short, the exact price, and more than enough but not enough for two.
INSTANTIATE_TEST_SUITE_P(Balances, RemoveAdsPanelTest, ::testing::Values(1999, 2000, 3500));

TEST_F(CurrencyTest, RemoveAdsPanelFollowsTheBalanceAndNeverSellsTwice) {
    // Builds a panel under the given node and runs one frame, so the caller gets it with its
    // statement and buttons settled.
    const auto panelOf = [](engine::Node& at) {
        at.SetActive(false);
        auto& panel = at.AddComponent<ShowRemoveAds>();
        panel.RemoveadsStatment = &at.AddChild("Statement").AddComponent<engine::Label>();
        engine::EnsureRectTransform(panel.RemoveadsStatment->node()).SetSize({4000, 80});
        panel.StoreBtn = &at.AddChild("StoreBtn");
        panel.RemoveAdsBtn = &at.AddChild("RemoveAdsBtn");
        at.SetActive(true);
        engine::Frame::Step();
        return &panel;
    };
    const auto shows = [](const ShowRemoveAds& p, const std::string& statement, bool store,
                          bool remove) {
        EXPECT_EQ(p.RemoveadsStatment->text(), engine::ArabicShaper::shape(statement, true, false));
        EXPECT_EQ(p.StoreBtn->activeSelf(), store);
        EXPECT_EQ(p.RemoveAdsBtn->activeSelf(), remove);
    };
    // The running balance: 1900 is too little, + 250 = 2150 is enough, - 2000 leaves 150, + 5000
    // makes 5150.
    CurrencyController::SetBalance(1900);
    root = std::make_unique<engine::Node>("Shop");
    ShowRemoveAds* panel = panelOf(root->AddChild("First"));
    shows(*panel, panel->shortStatement, true, false);
    // A pack bought while the panel shows.
    CurrencyController::CreditBalance(250);
    shows(*panel, panel->confirmStatement, false, true);
    panel->YesBtn();
    EXPECT_EQ(CurrencyController::GetBalance(), 150);
    shows(*panel, panel->doneStatement, false, false);
    CurrencyController::CreditBalance(5000);
    // 5150 would pay for another sale, but a panel that has sold keeps its final statement and
    // offers neither button.
    shows(*panel, panel->doneStatement, false, false);

    // Opened again later with rubies to spare: nothing more to buy, nothing taken.
    ShowRemoveAds* again = panelOf(root->AddChild("Second"));
    shows(*again, again->doneStatement, false, false);
    again->YesBtn();
    EXPECT_EQ(CurrencyController::GetBalance(), 5150);
    EXPECT_EQ(adverts.bannersDestroyed, 1);
}

TEST_F(CurrencyTest, ShopHandlers) {
    root = std::make_unique<engine::Node>("Shop");
    root->SetActive(false);
    auto& shop = root->AddComponent<ShopDialog>();
    auto& sound = root->AddChild("Sound").AddComponent<Sound>();
    auto& fx = root->AddChild("Fx").AddComponent<RecordingAudioPlayer>();
    sound.audioSource = &fx;
    sound.buttonClips = {"sounds/click.ogg"};
    root->SetActive(true);

    // No counter is installed yet in this test: the press makes its click but brings no rubies and
    // no event.
    shop.OnBuyProduct("rubies_250");
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_TRUE(Take().empty());
    ASSERT_EQ(fx.played().size(), 1u);
    EXPECT_EQ(fx.played()[0].clip, "sounds/click.ogg");

    // Each pack handler asks the store for its own pack; nothing is credited before the answer.
    auto sold = std::make_unique<engine::SimulatedStore>();
    // Install takes the store over. This reference is valid until the store is replaced after the
    // loop.
    engine::SimulatedStore& counter = *sold;
    for (const RubyPack& pack : kRubyPacks) counter.SetProduct(pack.productId, "1 US$");
    engine::Purchases::Install(std::move(sold));
    int expected = 10;
    // Handlers are called through member pointers, and the balance grows from 10 to 260, 1010,
    // 2510 and 4510.
    for (auto [handler, productId, rubies] :
         {std::tuple{&ShopDialog::_250_rubies, "rubies_250", 250},
          std::tuple{&ShopDialog::_750_rubies, "rubies_750", 750},
          std::tuple{&ShopDialog::_1500_rubies, "rubies_1500", 1500},
          std::tuple{&ShopDialog::_2000_rubies, "rubies_2000", 2000}}) {
        (shop.*handler)();
        EXPECT_EQ(counter.pendingProduct(), productId);
        EXPECT_EQ(CurrencyController::GetBalance(), expected);
        ASSERT_TRUE(counter.Confirm());
        expected += rubies;
        EXPECT_EQ(CurrencyController::GetBalance(), expected);
    }
    engine::Purchases::Install(nullptr);
    // Drops the events of the four sales, so the next check sees only those of the handler that
    // follows.
    Take();

    // Unlike the panel, which takes 2000 rubies, this handler adds 5000 besides storing the key
    // and removing the banner.
    shop.removeads();
    EXPECT_EQ(store->GetInt("RemoveAds"), 1);
    EXPECT_EQ(adverts.bannersDestroyed, 1);
    EXPECT_EQ(Take(), (V{"changed", "increased 5000"}));

    shop.ShowRewardVideo();
    EXPECT_EQ(adverts.rewardVideosAdmob, 1);
}
