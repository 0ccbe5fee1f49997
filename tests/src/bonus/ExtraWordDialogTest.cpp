/*
 * Runs the bonus reward from claim to payout: Open() stores the progress and builds a dialog,
 * Claim() takes the target off the progress and records the rubies as in flight, and each ruby
 * adds one to the balance as it lands. WatchBalance() steps frames and records those changes,
 * while InFlight() reads what is still owed from the store. The tests cut the flight short at
 * different points, by closing the dialog, destroying the scene or carrying the store over to a
 * new start. In each case the claim must be paid in full, and only once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bonus/ExtraProgress.h"
#include "bonus/ExtraWord.h"
#include "bonus/ExtraWordDialog.h"
#include "bonus/RubyFly.h"
#include "bonus/RubyPayout.h"
#include "common/CPlayerPrefs.h"
#include "common/MonoUtils.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/anim/Tween.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/ui/Label.h"

namespace {

// The reward dialog on a small scene: a canvas with the ruby balance far to the upper right,
// the dialog layer, and the flying-ruby template.
class ExtraWordDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>(4, "Game");
        canvas = &scene->CreateRoot("Canvas");
        // The balance node is found by its name, so it has to carry the dialog's own constant.
        canvas->AddChild("TopBar")
            .AddChild(ExtraWordDialog::kBalanceName)
            .SetLocalPosition({4, 4, 0});
        auto& utils = canvas->AddChild("MonoUtils").AddComponent<MonoUtils>();
        utils.rubyFly = [](engine::Node& parent) -> engine::Node& {
            engine::Node& n = parent.AddChild("Ruby");
            n.AddComponent<RubyFly>();
            return n;
        };
        layer = &scene->CreateRoot("Dialogs");
        // The literal balances in the tests, such as 14 after a claim of four, count from this 10.
        CurrencyController::SetBalance(10);
    }
    // The scene has to go before the store: rubies still flying are paid as it is destroyed, and
    // that payment writes the balance.
    void TearDown() override {
        scene.reset();
        engine::Tween::Clear();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::Time::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // The three values are stored before the dialog exists because its start reads them to fill
    // the text and decide whether the claim button shows. The returned reference lasts as long as
    // the dialog's node.
    ExtraWordDialog& Open(int progress, int target, int total) {
        Prefs::extraProgress(progress);
        Prefs::extraTarget(target);
        Prefs::totalExtraAdded(total);
        engine::Node& n = layer->AddChild("ExtraWord");
        auto& d = n.AddComponent<ExtraWordDialog>();
        d.extraProgress = &n.AddComponent<ExtraProgress>();
        d.claimButton = &n.AddChild("Claim");
        d.claimTr = d.claimButton;
        d.progressText = &n.AddChild("Progress").AddComponent<engine::Label>();
        engine::Frame::Step();  // Start
        return d;
    }
    // Balances seen frame by frame, changes only.
    std::vector<int> WatchBalance(float seconds) {
        // Seeded with the current balance, so a balance that never moves gives a single entry. Two
        // rubies landing in one frame would show as one step of two, which is how the tests tell
        // that rubies are paid singly.
        std::vector<int> seen{CurrencyController::GetBalance()};
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine::Frame::Step();
            if (CurrencyController::GetBalance() != seen.back())
                seen.push_back(CurrencyController::GetBalance());
        }
        return seen;
    }

    // Rubies claimed but not yet landed, read from the store and not from the flying nodes, so it
    // still answers after the scene is gone.
    static int InFlight() { return PrefCatalog::GetInt(PrefCatalog::rubies_in_flight); }

    std::unique_ptr<engine::Scene> scene;
    engine::Node* canvas = nullptr;
    engine::Node* layer = nullptr;
};

TEST_F(ExtraWordDialogTest, AClaimPaysRubyByRubyAndKeepsTheSurplus) {
    struct Case {
        int progress, target, total;
        int paid, progressAfter, targetAfter;
    };
    // A target of 5 pays 2 rubies and a target of 10 pays 4. The claim subtracts the target it was
    // made against: 13 of 10 leaves 3, and 5 of 5 leaves 0 even when the target then rises to 10.
    const Case cases[] = {
        {7, 5, 3, 2, 2, 5},    // the surplus stays
        {5, 5, 11, 2, 0, 10},  // more than 10 words ever: the target rises for good
        {5, 5, 10, 2, 0, 5},   // exactly 10 is not enough
        {13, 10, 30, 4, 3, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.progress << "/" << k.target << " total " << k.total);
        // The game screen's bonus button shows the same count.
        engine::Node& button = canvas->AddChild("ExtraWordButton");
        auto& collector = button.AddComponent<ExtraWord>();
        // The dialog is never handed this collector, yet the badge must show the new count right
        // after the claim.
        collector.progressBadge = &button.AddChild("Badge").AddComponent<engine::Label>();
        ExtraWordDialog& d = Open(k.progress, k.target, k.total);
        EXPECT_EQ(d.progressText->text(), ExtraProgress::Count(k.progress, k.target));
        EXPECT_TRUE(d.claimButton->activeSelf());
        // Read anew for each case, because the balance carries over from one to the next: the
        // second case starts at 12.
        const int before = CurrencyController::GetBalance();

        d.Claim();
        EXPECT_EQ(d.claimQuantity, k.paid);
        EXPECT_EQ(Prefs::extraProgress(), k.progressAfter);
        EXPECT_EQ(Prefs::extraTarget(), k.targetAfter);
        EXPECT_EQ(d.progressText->text(),
                  std::to_string(k.progressAfter) + "/" + std::to_string(k.targetAfter));
        EXPECT_FALSE(d.claimButton->activeSelf());
        EXPECT_EQ(collector.progressBadge->text(),
                  ExtraProgress::Caption(k.progressAfter, k.targetAfter));
        EXPECT_EQ(CurrencyController::GetBalance(), before) << "paid on landing, not at the claim";
        EXPECT_EQ(InFlight(), k.paid) << "owed on disk until landed";

        // Every value on the way must be seen: a claim of 2 from 10 expects 10, 11, 12.
        std::vector<int> expected;
        for (int i = 0; i <= k.paid; ++i) expected.push_back(before + i);
        EXPECT_EQ(WatchBalance(1.5f), expected);
        EXPECT_TRUE(layer->Find("Ruby") == nullptr) << "landed rubies are gone";
        EXPECT_EQ(InFlight(), 0) << "a later start would pay them again";
        button.Destroy();
        d.node().Destroy();
        engine::Frame::Step();
    }
}

TEST_F(ExtraWordDialogTest, BelowTheTargetThereIsNoClaim) {
    ExtraWordDialog& d = Open(3, 5, 3);
    EXPECT_EQ(d.progressText->text(), "3/5");
    EXPECT_FALSE(d.claimButton->activeSelf());
    // Called directly, past the hidden button, to show that the claim itself checks the target:
    // progress stays at 3 and nothing is paid.
    d.Claim();
    EXPECT_EQ(Prefs::extraProgress(), 3);
    EXPECT_EQ(WatchBalance(1), std::vector<int>{10});
}

TEST_F(ExtraWordDialogTest, ClaimedRubiesArePaidWhenTheDialogOrTheScreenGoesMidFlight) {
    ExtraWordDialog& d = Open(10, 10, 20);
    d.Claim();
    d.node().Destroy();  // closed at once: the flight goes on
    EXPECT_EQ(WatchBalance(1.5f), (std::vector<int>{10, 11, 12, 13, 14}));

    // The second claim starts from the 14 the first one left, so its four rubies must bring the
    // balance to 18.
    ExtraWordDialog& again = Open(10, 10, 20);
    again.Claim();
    engine::Frame::Step();
    engine::Frame::Step();
    scene->DestroyAll();  // the screen goes before any ruby lands
    EXPECT_EQ(CurrencyController::GetBalance(), 18);
    EXPECT_EQ(InFlight(), 0);
    // The destroyed flights have already settled the debt, so a later start finds nothing left to
    // pay.
    RubyPayout::PayLeftOver();
    EXPECT_EQ(CurrencyController::GetBalance(), 18);
}

TEST_F(ExtraWordDialogTest, RubiesLeftInFlightByAnEndedProcessArePaidAtTheNextStartOnce) {
    ExtraWordDialog& d = Open(10, 10, 20);
    d.Claim();
    WatchBalance(0.2f);  // the first rubies land
    const int landed = CurrencyController::GetBalance() - 10;
    // The process has to end in the middle of the flight: with none or all four landed, the split
    // between paid and owed would go untested.
    ASSERT_GT(landed, 0);
    ASSERT_LT(landed, 4);
    EXPECT_EQ(InFlight(), 4 - landed);
    // The process ends here: what the store holds is all the next start knows.
    auto next = std::make_unique<engine::MemoryPreferenceStore>();
    // Values are copied as stored, ints as ints and the rest as strings, so the new store holds
    // just what was written before the cut. No frame may be stepped after the swap, or rubies
    // still flying in this scene could land as well.
    for (const auto& [key, value] : engine::PreferenceStore::Instance().All()) {
        if (const int* i = std::get_if<int>(&value))
            next->SetInt(key, *i);
        else
            next->SetString(key, std::get<std::string>(value));
    }
    engine::PreferenceStore::SetInstance(std::move(next));
    RubyPayout::PayLeftOver();
    // Those landed before the cut plus those paid now make exactly four, however many had landed.
    EXPECT_EQ(CurrencyController::GetBalance(), 14);
    EXPECT_EQ(Prefs::extraProgress(), 0);
    RubyPayout::PayLeftOver();
    EXPECT_EQ(CurrencyController::GetBalance(), 14);
}

// What a start pays for an interrupted claim is never more than one claim pays: a forged count
// in the store pays nothing, and a forged target does not make a claim pay more.
TEST_F(ExtraWordDialogTest, AForgedClaimInFlightOrTargetPaysNoMoreThanAClaim) {
    struct Case {
        int inFlight;
        int paid;
    };
    // A count above the four of a full claim is dropped, not cut down to four: 5 pays 0 while 4
    // pays 4. The record is cleared either way, so it cannot count at a later start.
    for (const Case c : {Case{100'000'000, 0}, Case{-3, 0}, Case{5, 0}, Case{4, 4}, Case{1, 1}}) {
        SCOPED_TRACE(c.inFlight);
        CurrencyController::SetBalance(10);
        CPlayerPrefs::SetInt("rubies_in_flight", c.inFlight);
        RubyPayout::PayLeftOver();
        EXPECT_EQ(CurrencyController::GetBalance(), 10 + c.paid);
        EXPECT_EQ(InFlight(), 0);
    }
    CurrencyController::SetBalance(10);
    // Progress meets the target, so the claim goes through, but the payout stays at 4 instead of
    // growing with the target.
    ExtraWordDialog& d = Open(1000, 1000, 2000);
    d.Claim();
    EXPECT_EQ(d.claimQuantity, 4);
    EXPECT_EQ(InFlight(), 4);
    EXPECT_EQ(WatchBalance(1.5f).back(), 14);
}

TEST_F(ExtraWordDialogTest, ShowWordsRevealsEveryWordListUnderTheCanvas) {
    engine::Node& inner = canvas->AddChild("Panel").AddChild(ExtraWordDialog::kWordListName);
    engine::Node& top = canvas->AddChild(ExtraWordDialog::kWordListName);
    engine::Node& elsewhere = layer->AddChild(ExtraWordDialog::kWordListName);
    // All three start hidden, so an active one was shown by ShowWords(). The search covers any
    // depth under the canvas, but not a list of the same name under the dialog layer.
    for (engine::Node* n : {&inner, &top, &elsewhere}) n->SetActive(false);
    ExtraWordDialog& d = Open(0, 5, 0);
    d.ShowWords();
    EXPECT_TRUE(inner.activeSelf());
    EXPECT_TRUE(top.activeSelf());
    EXPECT_FALSE(elsewhere.activeSelf());
}

}  // namespace
