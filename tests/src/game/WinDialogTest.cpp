/*
 * Plays wins through a WinDialog over an in-memory preference store and checks what they leave
 * behind. Each test writes the current and unlocked addresses, shows the display, and compares the
 * stored addresses, group keys and coin balance afterwards. The moves happen when the dialog
 * starts, in the first frame after its node is switched on, so everything it reads must be stored
 * before ShowDisplay. The advert test goes one step further and presses the next button.
 */
#include "game/WinDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/CPlayerPrefs.h"
#include "common/GroupProgress.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace {

namespace C = PrefCatalog;

// A place in the campaign. The defaulted comparison lets a single EXPECT_EQ cover all three parts.
struct Address {
    int world, subWorld, level;
    bool operator==(const Address&) const = default;
};

// GoogleTest prints through this operator, so a failed comparison shows the three numbers instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const Address& a) {
    return os << "(" << a.world << ", " << a.subWorld << ", " << a.level << ")";
}

Address Current() {
    return {Prefs::currentWorld(), Prefs::currentSubWorld(), Prefs::currentLevel()};
}
Address Unlocked() {
    return {Prefs::unlockedWorld(), Prefs::unlockedSubWorld(), Prefs::unlockedLevel()};
}

class WinDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A new store per test keeps addresses and coins from carrying over.
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        CPlayerPrefs::useSecure = true;
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        // The tree is destroyed first, while the scheduler, the frame state and the store it may
        // use are still in place.
        root.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
    }

    // A win display as the controller shows it: built hidden, then switched on; its dialog
    // starts in the next frame. highest is the pack's highest level in the level data.
    WinDialog& ShowDisplay(int highest) {
        // Assigning root also destroys the display of an earlier call, so the tables below can
        // call this once per case. A reference returned before is then dangling.
        root = std::make_unique<engine::Node>("WinDialog");
        root->SetActive(false);
        WinDialog& d = root->AddComponent<WinDialog>();
        // The callback stands in for the level data and notes its arguments. It has no level to
        // record, so the third part is set to 0.
        d.highestLevel = [this, highest](int world, int subWorld) {
            asked = {world, subWorld, 0};
            return highest;
        };
        root->SetActive(true);
        // Without this step the dialog would not have started and no address would have moved yet.
        engine::Frame::Step();
        return d;
    }

    std::unique_ptr<engine::Node> root;
    // Negative values mean the callback has not been called.
    Address asked{-1, -1, -1};
};

// One campaign win: the state before it, the pack's highest level, and the state and coins
// expected after it.
struct UnlockCase {
    const char* name;
    Address current, unlocked;
    int activeWorld, highest;
    Address expectCurrent, expectUnlocked;
    int expectActiveWorld, expectBonus;
};

TEST_F(WinDialogTest, CampaignWinMovesTheAddressesOn) {
    // Level 57 of a pack ending at 60 moves to 58 in the same pack and pays nothing. Level 60
    // moves to pack 4, level 61, and pays 10. Replaying that pack end with {0, 5, 80} unlocked
    // still pays 10 and moves the current address, but the unlocked one stays. A highest level of
    // 0 does not count as a pack end, so 57 simply becomes 58.
    const UnlockCase cases[] = {
        {"mid-pack at the frontier", {0, 3, 57}, {0, 3, 57}, 0, 60, {0, 3, 58}, {0, 3, 58}, 0, 0},
        {"mid-pack replay", {0, 3, 57}, {0, 5, 80}, 0, 60, {0, 3, 58}, {0, 5, 80}, 0, 0},
        {"end of a pack at the frontier",
         {0, 3, 60},
         {0, 3, 60},
         0,
         60,
         {0, 4, 61},
         {0, 4, 61},
         0,
         10},
        {"end of an earlier pack", {0, 3, 60}, {0, 5, 80}, 0, 60, {0, 4, 61}, {0, 5, 80}, 0, 10},
        {"end of group 0", {0, 16, 136}, {0, 16, 136}, 0, 136, {1, 17, 137}, {1, 17, 137}, 1, 10},
        {"end of group 1",
         {1, 142, 1144},
         {1, 142, 1144},
         1,
         1144,
         {2, 143, 1145},
         {2, 143, 1145},
         2,
         10},
        // The group follows the level entered, never past the three that exist.
        {"end of group 0 replayed from group 2",
         {0, 16, 136},
         {2, 150, 1200},
         2,
         136,
         {1, 17, 137},
         {2, 150, 1200},
         1,
         10},
        // Pack 16 is group 0's last only within group 0.
        {"pack 16 outside group 0",
         {1, 16, 136},
         {1, 16, 136},
         1,
         136,
         {1, 17, 137},
         {1, 17, 137},
         1,
         10},
        {"no rows for the pack", {0, 3, 57}, {0, 3, 50}, 0, 0, {0, 3, 58}, {0, 3, 58}, 0, 0},
    };
    for (const UnlockCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts from an empty store, so the coins and group keys of the last one cannot
        // affect it.
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        Prefs::currentWorld(k.current.world);
        Prefs::currentSubWorld(k.current.subWorld);
        Prefs::currentLevel(k.current.level);
        Prefs::unlockedWorld(k.unlocked.world);
        Prefs::unlockedSubWorld(k.unlocked.subWorld);
        Prefs::unlockedLevel(k.unlocked.level);
        C::SetInt(C::activeWorld, k.activeWorld);
        C::SetInt(C::LastTimeActiveWorld, k.activeWorld);
        // The bonus is measured as a difference, which keeps the test independent of the starting
        // balance.
        const int balance = CurrencyController::GetBalance();

        WinDialog& d = ShowDisplay(k.highest);
        // The level data counts worlds and packs from 1.
        EXPECT_EQ(asked, (Address{k.current.world + 1, k.current.subWorld + 1, 0}));
        EXPECT_EQ(Current(), k.expectCurrent);
        EXPECT_EQ(Unlocked(), k.expectUnlocked);
        EXPECT_EQ(C::GetInt(C::activeWorld), k.expectActiveWorld);
        // A continue restores the group of the last record: past the frontier's group end that
        // is the group entered (the one left has no record), after a replay it stays.
        const bool frontierLeftGroup = k.expectUnlocked.world != k.unlocked.world;
        // Replaying the end of group 0 with group 2 unlocked sets activeWorld to 1 but leaves this
        // key at 2.
        EXPECT_EQ(C::GetInt(C::LastTimeActiveWorld),
                  frontierLeftGroup ? k.expectUnlocked.world : k.activeWorld);
        EXPECT_EQ(CurrencyController::GetBalance() - balance, k.expectBonus);
        // The flag and the bonus go together: it is set exactly in the cases that pay.
        EXPECT_EQ(d.isLastLevel, k.expectBonus > 0);
        // The dialog keeps the level just won, although the stored current level has already moved
        // on.
        EXPECT_EQ(d.level, k.current.level);
        EXPECT_EQ(d.subWorld, k.current.subWorld);
        EXPECT_TRUE(engine::Log::Contains("current level is: " + std::to_string(k.current.level) +
                                          ", highest Level: " + std::to_string(k.highest)));
        EXPECT_TRUE(d.IsShowing());
    }
}

// Level 60 with a highest level of 60 would be a paying pack end in the campaign, so unchanged
// addresses and coins show that the mode decided.
TEST_F(WinDialogTest, RandomAndDailyWinsLeaveTheCampaignAlone) {
    for (const PrefKey* mode : {&C::RandomLevels, &C::Daily}) {
        SCOPED_TRACE(mode->name);
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        C::SetInt(*mode, 1);
        Prefs::currentWorld(0);
        Prefs::currentSubWorld(3);
        Prefs::currentLevel(60);
        Prefs::unlockedWorld(0);
        Prefs::unlockedSubWorld(3);
        Prefs::unlockedLevel(60);
        const int balance = CurrencyController::GetBalance();
        WinDialog& d = ShowDisplay(60);
        // Still at its initial value, so the level data was not even asked.
        EXPECT_EQ(asked.world, -1);
        EXPECT_EQ(Current(), (Address{0, 3, 60}));
        EXPECT_EQ(Unlocked(), (Address{0, 3, 60}));
        EXPECT_EQ(CurrencyController::GetBalance(), balance);
        EXPECT_FALSE(d.isLastLevel);
    }
}

// The unlocking runs when the display first starts, not each time it is switched on.
TEST_F(WinDialogTest, UnlocksOncePerDisplay) {
    // Level 5 is below the highest level 8, so one run gives 6. A second run on switching the
    // display back on would give 7.
    Prefs::currentLevel(5);
    Prefs::unlockedLevel(5);
    ShowDisplay(8);
    root->SetActive(false);
    root->SetActive(true);
    engine::Frame::Step();
    EXPECT_EQ(Prefs::currentLevel(), 6);
}

// Groups 1 and 2 keep their furthest point as group 0 does: a frontier win raises the level, its
// pack end the sub-world, and stepping into a group opens its first pack and level.
TEST_F(WinDialogTest, GroupKeysAdvanceWithTheirFrontierWins) {
    struct Case {
        const char* name;
        Address current, unlocked;
        int highest;
        // A pair of zeros means nothing is recorded for that group yet.
        std::pair<int, int> medium, high;  // (sub-world, level) before
        std::pair<int, int> expectMedium, expectHigh;
    };
    // Winning level 1144, the last of group 1, moves the medium pair on to (143, 1145) and opens
    // the high pair at the same place. The next win, in group 2, raises only the high pair, to
    // level 1146. Where group 1 has no keys, the unlocked {1, 20, 165} serves as its start, giving
    // (20, 166).
    const Case cases[] = {
        {"end of group 0 opens group 1",
         {0, 16, 136},
         {0, 16, 136},
         136,
         {0, 0},
         {0, 0},
         {17, 137},
         {0, 0}},
        {"group 1 frontier, mid-pack",
         {1, 17, 137},
         {1, 17, 137},
         144,
         {17, 137},
         {0, 0},
         {17, 138},
         {0, 0}},
        {"group 1 frontier, pack end",
         {1, 17, 144},
         {1, 17, 144},
         144,
         {17, 144},
         {0, 0},
         {18, 145},
         {0, 0}},
        {"group 1 replay", {1, 17, 140}, {1, 20, 165}, 144, {20, 165}, {0, 0}, {20, 165}, {0, 0}},
        {"end of group 1 opens group 2",
         {1, 142, 1144},
         {1, 142, 1144},
         1144,
         {142, 1144},
         {0, 0},
         {143, 1145},
         {143, 1145}},
        {"group 2 frontier",
         {2, 143, 1145},
         {2, 143, 1145},
         1152,
         {143, 1145},
         {143, 1145},
         {143, 1145},
         {143, 1146}},
        // A store from before the keys were kept: the unlocked address stands for them.
        {"group 1 without keys of its own",
         {1, 20, 165},
         {1, 20, 165},
         168,
         {0, 0},
         {0, 0},
         {20, 166},
         {0, 0}},
        {"replaying the end of group 0",
         {0, 16, 136},
         {1, 30, 250},
         136,
         {30, 250},
         {0, 0},
         {30, 250},
         {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        Prefs::currentWorld(k.current.world);
        Prefs::currentSubWorld(k.current.subWorld);
        Prefs::currentLevel(k.current.level);
        Prefs::unlockedWorld(k.unlocked.world);
        Prefs::unlockedSubWorld(k.unlocked.subWorld);
        Prefs::unlockedLevel(k.unlocked.level);
        C::SetInt(C::activeWorld, k.current.world);
        C::SetInt(C::MediumSub, k.medium.first);
        C::SetInt(C::MediumLevels, k.medium.second);
        C::SetInt(C::HighSub, k.high.first);
        C::SetInt(C::HighLevels, k.high.second);
        ShowDisplay(k.highest);
        EXPECT_EQ(std::pair(GroupProgress::FurthestSubWorld(1).value(),
                            GroupProgress::FurthestLevel(1).value()),
                  k.expectMedium);
        EXPECT_EQ(std::pair(GroupProgress::FurthestSubWorld(2).value(),
                            GroupProgress::FurthestLevel(2).value()),
                  k.expectHigh);
        // Group 2 counts as reached as soon as its furthest level is above 0.
        EXPECT_EQ(GroupProgress::Reached(2), k.expectHigh.second > 0);
    }
}

TEST_F(WinDialogTest, NoInterstitialBeforeTheFourthWinWhateverThePath) {
    struct Case {
        const char* name;
        // The count is stored before the display is shown, so 4 stands for the fourth win itself
        // and is the first value that lets an advert through.
        int levelsWon;  // this win included
        Address current, unlocked;
        bool shown;
    };
    for (const Case& c : {
             Case{"first win, level 1", 1, {0, 0, 2}, {0, 0, 2}, false},
             Case{"first win a pack end reached from the lists", 1, {0, 3, 17}, {0, 3, 17}, false},
             Case{"third win far into a later group", 3, {1, 20, 120}, {1, 20, 120}, false},
             Case{"fourth win", 4, {0, 1, 5}, {0, 1, 5}, true},
             Case{"fourth win replaying level 1", 4, {0, 0, 2}, {0, 2, 9}, true},
         }) {
        SCOPED_TRACE(c.name);
        // One store serves the whole table here, so each pass has to overwrite the win count and
        // both addresses.
        C::SetInt(C::levels_won, c.levelsWon);
        Prefs::currentWorld(c.current.world);
        Prefs::currentSubWorld(c.current.subWorld);
        Prefs::currentLevel(c.current.level);
        Prefs::unlockedWorld(c.unlocked.world);
        Prefs::unlockedSubWorld(c.unlocked.subWorld);
        Prefs::unlockedLevel(c.unlocked.level);
        WinDialog& d = ShowDisplay(20);
        int adverts = 0;
        // The counter takes the place of the real advert and must be set before the click that may
        // call it.
        d.showAD = [&] { ++adverts; };
        d.NextClick();
        EXPECT_EQ(adverts, c.shown ? 1 : 0);
        // A held-back advert leaves a log line, so the two outcomes can be told apart even when
        // the counter stays at 0.
        EXPECT_EQ(engine::Log::Contains("Interstitial held back"), !c.shown);
        // Otherwise the line from a held-back case would still be found in the fourth-win cases.
        engine::Log::Clear();
    }
}

}  // namespace
