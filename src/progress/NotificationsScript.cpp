/*
 * Runs the renewal period from one stored timestamp, so time spent with the game closed counts
 * too. Awake notes a launch that came from a notification, Start sets the default preference, and
 * Update polls the facility and calls Check each frame while notifications are on. When the period
 * is over, Check stores a new start, renews the challenge and replaces the scheduled notification.
 */
#include "progress/NotificationsScript.h"

#include <string_view>

#include "common/PrefCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/platform/LocalNotifications.h"
#include "progress/DailyChallenge.h"
#include "progress/FirstSceneController.h"
#include "progress/StoredTime.h"

namespace PC = PrefCatalog;

NotificationsScript::Clock::time_point NotificationsScript::Now() const {
    return clock ? clock() : Clock::now();
}

engine::LocalNotifications& NotificationsScript::Facility() const {
    return notifications ? *notifications : engine::LocalNotifications::Instance();
}

engine::Random& NotificationsScript::Rng() const {
    return random ? *random : engine::Random::Default();
}

std::string NotificationsScript::FormatTime(Clock::time_point t) {
    return StoredTime::Format(t);
}

std::optional<NotificationsScript::Clock::time_point> NotificationsScript::ParseTime(
    const std::string& text) {
    return StoredTime::Parse(text);
}

void NotificationsScript::Awake() {
    if (!Facility().LaunchData()) return;
    PC::SetInt(PC::DailyMenu, 1);
    // Cleared once noted, so the same launch is not handled again by a later Awake.
    Facility().ClearLaunchData();
}

void NotificationsScript::Start() {
    // Nfirstim records that the default was written, so a Notification value of 0 set later
    // survives the next start.
    if (PC::GetInt(PC::Nfirstim) == 0) {
        PC::SetInt(PC::Notification, 1);
        PC::SetInt(PC::Nfirstim, 1);
    }
    if (PC::GetInt(PC::Notification) == 1)
        Check();
    else
        Facility().CancelAll();
}

void NotificationsScript::Update() {
    Facility().Poll();
    if (PC::GetInt(PC::Notification) == 1) Check();
}

void NotificationsScript::Check() {
    const double period = static_cast<double>(goldCoinTimeHours) * 60 * 60;
    const Clock::time_point now = Now();
    const std::string stored = PC::GetString(PC::CoinInitialTime);
    // The first run only starts the period; nothing is renewed until it has passed.
    if (stored.empty()) {
        PC::SetString(PC::CoinInitialTime, FormatTime(now));
        ScheduleNotification(period);
        return;
    }
    const std::optional<Clock::time_point> since = ParseTime(stored);
    // Counted from now, as on a first run: a bad value never renews at every frame, and a start
    // the clock went back past (set by hand, or a wrong clock mended) does not freeze the
    // challenges until that time comes round again.
    if (!since || *since > now) {
        engine::Log::Warning(
            std::string(since ? "CoinInitialTime is in the future" : "CoinInitialTime unreadable") +
            ", restarting the period: " + stored);
        PC::SetString(PC::CoinInitialTime, FormatTime(now));
        Facility().CancelAll();
        ScheduleNotification(period);
        return;
    }
    // Whole seconds, rounded down: with 24 hours the period is 86400, so 86399.9 s still waits and
    // 86400 renews.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *since).count();
    if (period > static_cast<double>(elapsed)) return;
    // The new period starts now, not at the old start plus one period, so three days away bring
    // one renewal instead of three in a row. Storing it also stops the next frame from renewing
    // again.
    PC::SetString(PC::CoinInitialTime, FormatTime(now));
    ShowCoinNotification();
    // Cancelling before scheduling keeps a single notification pending.
    Facility().CancelAll();
    ScheduleNotification(period);
}

void NotificationsScript::ScheduleNotification(double delaySeconds) {
    engine::LocalNotification n;
    // The mask clears the sign bit, so the id is never negative.
    n.id = static_cast<std::int32_t>(Rng().NextBits() & 0x7fffffffu);
    n.delaySeconds = delaySeconds;
    n.title = notificationTitle;
    n.message = kMessage;
    n.ticker = "Ticker";
    n.sound = true;
    n.vibrate = true;
    n.vibrationPattern = vibrationPattern;
    n.lights = true;
    n.lightColor = "#ff0000";
    n.lightOnMs = 1000;
    n.lightOffMs = 1000;
    n.smallIcon = "sync";
    n.smallIconColor = "#008000";
    n.largeIcon = "app_icon";
    n.exactTime = false;
    n.data = "notification created at " + FormatTime(Now());
    Facility().Schedule(n);
}

// The renewal itself needs neither the first scene's controller nor the coin node; each is told
// only if present.
void NotificationsScript::ShowCoinNotification() {
    DailyChallenge::Renew(Rng());
    if (FirstSceneController::instance) FirstSceneController::instance->OnChallengesRenewed();
    if (coinNotification) coinNotification->SetActive(true);
}

void NotificationsScript::CloseCoinNotification() {
    if (coinNotification) coinNotification->SetActive(false);
}
