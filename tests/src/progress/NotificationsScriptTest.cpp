/*
 * Runs the renewal timer against a clock the tests move by hand and a recorder that stands in for
 * the notification service. Whatever a test prepares in the store or the recorder comes before
 * Timer(), which builds and activates the node; stepping frames then lets the component compare
 * `now` with the stored time. The outcome is read from the preferences, the recorder and the
 * panel's active flag. The last test needs no node and checks only the text form of the stored
 * time.
 */
#include "progress/NotificationsScript.h"

#include "HomeFixture.h"
#include "common/CryptoPlayerPrefsX.h"
#include "engine/platform/LocalNotifications.h"

namespace PC = PrefCatalog;
using Clock = NotificationsScript::Clock;

namespace {

class NotificationsTest : public HomeFixture {
  protected:
    // The node stays inactive until all fields are set, so the component first wakes with its
    // clock, recorder and panel in place. A second call replaces the node but keeps store and
    // recorder, much like starting the app again.
    NotificationsScript& Timer() {
        root = std::make_unique<engine::Node>("Home");
        root->SetActive(false);
        auto& t = root->AddComponent<NotificationsScript>();
        t.goldCoinTimeHours = 24;
        t.clock = [this] { return now; };
        t.notifications = &recorder;
        t.random = &random;
        panel = &root->AddChild("CoinNotification");
        panel->SetActive(false);
        t.coinNotification = panel;
        root->SetActive(true);
        return t;
    }
    void StoreTime(Clock::time_point t) {
        PC::SetString(PC::CoinInitialTime, NotificationsScript::FormatTime(t));
    }

    // Parsed by the script itself, so FormatTime(start) gives back this very text. `now` is
    // declared after `start` because members are initialised in that order.
    Clock::time_point start = NotificationsScript::ParseTime("2026-03-10 09:30:00").value();
    Clock::time_point now = start;
    engine::RecordingNotifications recorder;
    engine::Node* panel = nullptr;
};

TEST_F(NotificationsTest, FirstRunStoresTheTimeAndAnnouncesTheNextChallenge) {
    Timer();
    Frame();
    EXPECT_EQ(Int(PC::Nfirstim), 1);
    EXPECT_EQ(Int(PC::Notification), 1);
    EXPECT_EQ(PC::GetString(PC::CoinInitialTime), "2026-03-10 09:30:00");
    ASSERT_EQ(recorder.scheduled.size(), 1u);
    const engine::LocalNotification& n = recorder.scheduled[0];
    EXPECT_EQ(n.delaySeconds, 24.0 * 3600);
    EXPECT_EQ(n.message, NotificationsScript::kMessage);
    EXPECT_EQ(n.title, "حرف");
    EXPECT_EQ(n.ticker, "Ticker");
    EXPECT_GE(n.id, 0);
    EXPECT_EQ(n.vibrationPattern.size(), 6u);
    EXPECT_EQ(n.largeIcon, "app_icon");
    EXPECT_EQ(n.data, "notification created at 2026-03-10 09:30:00");
    // Nothing more while the period runs.
    Frames(5);
    EXPECT_EQ(recorder.scheduled.size(), 1u);
}

TEST_F(NotificationsTest, RenewsExactlyWhenThePeriodHasPassed) {
    Set(PC::Nfirstim, 1);
    Set(PC::Notification, 1);
    Set(PC::DL_available, 0);
    // Seeds old daily progress, so that its missing key after the renewal proves the renewal
    // erased it.
    CryptoPlayerPrefsX::SetStringArray("level_progress_daily", std::vector<std::string>{"1"});
    StoreTime(start);
    // 23:59:59 have passed, one second short of the period, so nothing may change yet.
    now = start + std::chrono::hours(24) - std::chrono::seconds(1);
    Timer();
    Frames(2);
    EXPECT_EQ(Int(PC::DL_available), 0);
    EXPECT_TRUE(recorder.scheduled.empty());
    EXPECT_FALSE(panel->activeSelf());

    now = start + std::chrono::hours(24);
    Frame();
    EXPECT_EQ(Int(PC::DL_available), 3);
    EXPECT_FALSE(CPlayerPrefs::HasKey("level_progress_daily"));
    EXPECT_GE(Daily(5), 965);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(recorder.cancelAllCalls, 1);
    ASSERT_EQ(recorder.scheduled.size(), 1u);
    EXPECT_EQ(PC::GetString(PC::CoinInitialTime), NotificationsScript::FormatTime(now));
    // The next period counts from the renewal.
    Set(PC::DL_available, 6);
    // 23 hours after the renewal but 47 after the first start: had the renewal not moved the
    // stored time, this frame would renew again and turn the 6 back into 3.
    now += std::chrono::hours(23);
    Frame();
    EXPECT_EQ(Int(PC::DL_available), 6);
}

TEST_F(NotificationsTest, SwitchedOffCancelsAndNeverRenews) {
    Set(PC::Nfirstim, 1);
    Set(PC::Notification, 0);
    StoreTime(start);
    // More than four whole periods have passed, so only the switch set to 0 can hold the renewal
    // back.
    now = start + std::chrono::hours(100);
    Timer();
    Frames(2);
    EXPECT_EQ(recorder.cancelAllCalls, 1);
    EXPECT_TRUE(recorder.scheduled.empty());
    EXPECT_EQ(Int(PC::DL_available), 0);
}

TEST_F(NotificationsTest, UnreadableStoredTimeRestartsThePeriodWithoutRenewing) {
    Set(PC::Nfirstim, 1);
    Set(PC::Notification, 1);
    // The last text starts with a valid time, so a parser that ignored what follows would accept
    // it.
    for (const char* bad : {"23/12/2026 10:00", "yesterday", "2026-03-10 09:30:00 extra"}) {
        SCOPED_TRACE(bad);
        PC::SetString(PC::CoinInitialTime, bad);
        // The recorder outlives each node; without clearing, the count of 1 below would add up
        // over the rounds.
        recorder.scheduled.clear();
        Timer();
        Frame();
        EXPECT_EQ(Int(PC::DL_available), 0);
        EXPECT_EQ(PC::GetString(PC::CoinInitialTime), "2026-03-10 09:30:00");
        EXPECT_EQ(recorder.scheduled.size(), 1u);
    }
}

TEST_F(NotificationsTest, StoredTimeAheadOfTheClockRestartsThePeriodWithoutRenewing) {
    Set(PC::Nfirstim, 1);
    Set(PC::Notification, 1);
    Set(PC::DL_available, 5);
    // The elapsed time is negative here. Left alone, the stored time would hold off the next
    // renewal for a year and a day.
    StoreTime(start + std::chrono::hours(24 * 365));
    Timer();
    Frame();
    EXPECT_EQ(Int(PC::DL_available), 5);
    EXPECT_EQ(PC::GetString(PC::CoinInitialTime), "2026-03-10 09:30:00");
    EXPECT_EQ(recorder.scheduled.size(), 1u);
    // One period after the restart, not after the stored future time, the 5 becomes 3.
    now = start + std::chrono::hours(24);
    Frame();
    EXPECT_EQ(Int(PC::DL_available), 3);
}

TEST_F(NotificationsTest, OpenedFromANotificationOpensTheDailyPanelOnce) {
    recorder.launchData = "notification created at 2026-03-09 09:30:00";
    Timer();
    EXPECT_EQ(Int(PC::DailyMenu), 1);
    Set(PC::DailyMenu, 0);
    // The same recorder still carries the launch text, so DailyMenu staying 0 shows that one
    // notification is acted on once.
    Timer();
    EXPECT_EQ(Int(PC::DailyMenu), 0);
}

TEST(NotificationsTime, StoredTextRoundTripsAndRejectsOtherForms) {
    const auto t = NotificationsScript::ParseTime("2027-01-31 23:59:58");
    ASSERT_TRUE(t);
    EXPECT_EQ(NotificationsScript::FormatTime(*t), "2027-01-31 23:59:58");
    // Two seconds carry through minute, hour, day and month, from 31 January to 1 February.
    EXPECT_EQ(NotificationsScript::FormatTime(*t + std::chrono::seconds(2)), "2027-02-01 00:00:00");
    // A year the clock cannot count in nanoseconds is refused, not overflowed (a fuzz finding).
    for (const char* bad : {"", "2027-01-31", "31.01.2027 23:59:58", "2027-01-31 23:59:58 x",
                            "0026-12-23 04:05:06", "9999-01-01 00:00:00"})
        EXPECT_FALSE(NotificationsScript::ParseTime(bad)) << bad;
}

}  // namespace
