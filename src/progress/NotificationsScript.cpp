#include "progress/NotificationsScript.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "common/PrefCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/platform/LocalNotifications.h"
#include "progress/DailyChallenge.h"
#include "progress/FirstSceneController.h"

namespace PC = PrefCatalog;

namespace {
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";
}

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
    const std::time_t seconds = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream out;
    out << std::put_time(&local, kTimeFormat);
    return out.str();
}

std::optional<NotificationsScript::Clock::time_point> NotificationsScript::ParseTime(
    const std::string& text) {
    // Exactly the stored form, digit by digit: stream parsing accepts a date without its time.
    constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kPattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    const auto num = [&text](std::size_t at, std::size_t len) {
        return std::stoi(text.substr(at, len));
    };
    std::tm local{};
    local.tm_year = num(0, 4) - 1900;
    local.tm_mon = num(5, 2) - 1;
    local.tm_mday = num(8, 2);
    local.tm_hour = num(11, 2);
    local.tm_min = num(14, 2);
    local.tm_sec = num(17, 2);
    if (local.tm_mon > 11 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return Clock::from_time_t(seconds);
}

void NotificationsScript::Awake() {
    if (!Facility().LaunchData()) return;
    PC::SetInt(PC::DailyMenu, 1);
    Facility().ClearLaunchData();
}

void NotificationsScript::Start() {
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
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *since).count();
    if (period > static_cast<double>(elapsed)) return;
    PC::SetString(PC::CoinInitialTime, FormatTime(now));
    ShowCoinNotification();
    Facility().CancelAll();
    ScheduleNotification(period);
}

void NotificationsScript::ScheduleNotification(double delaySeconds) {
    engine::LocalNotification n;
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

void NotificationsScript::ShowCoinNotification() {
    DailyChallenge::Renew(Rng());
    if (FirstSceneController::instance) FirstSceneController::instance->OnChallengesRenewed();
    if (coinNotification) coinNotification->SetActive(true);
}

void NotificationsScript::CloseCoinNotification() {
    if (coinNotification) coinNotification->SetActive(false);
}
