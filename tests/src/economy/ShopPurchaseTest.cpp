/*
 * Takes ruby-pack purchases from the shop dialog through a simulated store to the balance and the
 * status line. The fixture puts an in-memory preference store and a store stocked from kRubyPacks
 * in place, and a subscription records the credited amounts. A purchase has two steps: BuyPack
 * opens a pending sheet, then Confirm or Cancel answers it, and the balance, the recorded credits
 * and the shown text must agree on the result. The table crosses the packs with three answers; the
 * other tests cover a second request during an open purchase and products that are not on sale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CPlayerPrefs.h"
#include "economy/CurrencyController.h"
#include "economy/RubyPacks.h"
#include "economy/ShopDialog.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Purchases.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/ui/Label.h"

using Result = engine::PurchaseSdk::Result;
using engine::SimulatedStore;

// A shop with its status line over a fresh simulated store selling every pack.
class ShopPurchaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        CPlayerPrefs::useSecure = true;
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Log::SetEcho(false);
        auto owned = std::make_unique<SimulatedStore>();
        // Install below takes the unique_ptr, so a raw pointer is kept for steering the store. A
        // test that installs another store must stop using it.
        store = owned.get();
        for (const RubyPack& pack : kRubyPacks)
            store->SetProduct(pack.productId, pack.simulatedPrice);
        engine::Purchases::Install(std::move(owned));
        credits = CurrencyController::onBallanceIncreased.Add(
            [this](int amount) { credited.push_back(amount); });
        root = std::make_unique<engine::Node>("Shop");
        shop = &root->AddComponent<ShopDialog>();
        status = &root->AddChild("Status").AddComponent<engine::Label>();
        shop->status = status;
    }
    void TearDown() override {
        // The shop goes first, while the store and preferences it works with are still installed.
        root.reset();
        engine::Purchases::Install(nullptr);
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }
    // The label holds shaped text, so expected plain text passes through the shaper with the same
    // flags before comparing.
    static std::string Shown(const std::string& text) {
        return engine::ArabicShaper::shape(text, true, false);
    }

    SimulatedStore* store = nullptr;
    std::unique_ptr<engine::Node> root;
    ShopDialog* shop = nullptr;
    engine::Label* status = nullptr;
    std::vector<int> credited;
    // Declared after credited, so it is destroyed before the vector its callback writes to.
    engine::Subscription credits;
};

// The player's answer, the outcome the store is told to give, and the result expected from both.
// Cancel is paired with Outcome::Success to show that cancelling wins over the store's outcome.
struct Answer {
    const char* name;
    bool confirm;
    SimulatedStore::Outcome outcome;
    Result result;
};

class ShopPurchaseTable : public ShopPurchaseTest,
                          public ::testing::WithParamInterface<std::tuple<RubyPack, Answer>> {};

TEST_P(ShopPurchaseTable, CreditsOnlyAConfirmedPurchaseAndSaysHowItEnded) {
    const auto& [pack, answer] = GetParam();
    store->SetOutcome(answer.outcome);
    shop->BuyPack(pack.rubies);
    // The store asks first, at its price; the balance waits for the answer.
    EXPECT_EQ(store->pendingProduct(), pack.productId);
    EXPECT_EQ(store->pendingPrice(), pack.simulatedPrice);
    // A fresh preference store starts at 10, so a confirmed pack of 250 ends at 260.
    EXPECT_EQ(CurrencyController::GetBalance(), 10);

    // The return value says that a sheet was open to answer, not that the payment went through: it
    // is true for the Failure row too.
    ASSERT_TRUE(answer.confirm ? store->Confirm() : store->Cancel());
    const bool paid = answer.result == Result::Purchased;
    EXPECT_EQ(CurrencyController::GetBalance(), paid ? 10 + pack.rubies : 10);
    EXPECT_EQ(credited, paid ? std::vector<int>{pack.rubies} : std::vector<int>{});
    EXPECT_EQ(status->text(), Shown(ShopDialog::OutcomeText(answer.result, pack.rubies)));
    EXPECT_EQ(store->count(answer.result), 1);

    // A second answer to the same sheet changes nothing.
    EXPECT_FALSE(store->Confirm());
    EXPECT_FALSE(store->Cancel());
    EXPECT_EQ(CurrencyController::GetBalance(), paid ? 10 + pack.rubies : 10);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPack, ShopPurchaseTable,
    ::testing::Combine(::testing::ValuesIn(kRubyPacks),
                       ::testing::Values(Answer{"Success", true, SimulatedStore::Outcome::Success,
                                                Result::Purchased},
                                         Answer{"Cancel", false, SimulatedStore::Outcome::Success,
                                                Result::Cancelled},
                                         Answer{"Failure", true, SimulatedStore::Outcome::Failure,
                                                Result::Failed})),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param).rubies) + std::get<1>(info.param).name;
    });

TEST_F(ShopPurchaseTest, OnePurchaseAtATimeAndThePaidPackSurvivesTheShopClosing) {
    shop->BuyPack(250);
    shop->_2000_rubies();
    EXPECT_EQ(store->pendingProduct(), "rubies_250") << "the open purchase is kept";
    EXPECT_EQ(status->text(), Shown(ShopDialog::kBusyText));

    // Shop and status point to destroyed components from here on, so the checks below use only the
    // store, the balance and the recorded credits.
    root.reset();  // the shop closes while the store's sheet is up
    ASSERT_TRUE(store->Confirm());
    EXPECT_EQ(CurrencyController::GetBalance(), 260);
    EXPECT_EQ(credited, std::vector<int>{250});
}

TEST_F(ShopPurchaseTest, AProductTheStoreDoesNotSellIsRefusedAndCreditsNothing) {
    engine::Purchases::Install(std::make_unique<SimulatedStore>());  // sells nothing
    shop->BuyPack(750);
    EXPECT_FALSE(engine::Purchases::Simulated().busy());
    EXPECT_EQ(status->text(), Shown(ShopDialog::OutcomeText(Result::Failed, 750)));
    shop->BuyPack(999);  // no such pack
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_TRUE(credited.empty());
}
