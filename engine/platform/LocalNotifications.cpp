/*
 * Keeps notifications with their due times in memory and mirrors them to a JSON file, so a restart
 * still knows them. Building the desktop object loads that file and at once delivers what is
 * overdue; Poll does the same for entries that fall due during the run. Schedule, CancelAll and a
 * delivery that found something due change pending_ first, then have Store rewrite the whole file.
 */
#include "engine/platform/LocalNotifications.h"

#include <libnotify/notify.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrivateFile.h"

namespace engine {

namespace {

std::unique_ptr<LocalNotifications>& Installed() {
    static std::unique_ptr<LocalNotifications> notifications;
    return notifications;
}

// FromJson looks up these same keys: one renamed on this side only would read back as its default,
// and a renamed "due" would make the whole schedule unreadable.
nlohmann::json ToJson(const DesktopNotifications::Entry& e) {
    const LocalNotification& n = e.notification;
    return {{"due", e.dueEpochSeconds},
            {"id", n.id},
            {"delay", n.delaySeconds},
            {"title", n.title},
            {"message", n.message},
            {"ticker", n.ticker},
            {"sound", n.sound},
            {"vibrate", n.vibrate},
            {"vibration", n.vibrationPattern},
            {"lights", n.lights},
            {"lightColor", n.lightColor},
            {"lightOnMs", n.lightOnMs},
            {"lightOffMs", n.lightOffMs},
            {"smallIcon", n.smallIcon},
            {"smallIconColor", n.smallIconColor},
            {"largeIcon", n.largeIcon},
            {"exact", n.exactTime},
            {"data", n.data}};
}

// Only "due" is required: at() throws when it is missing, while value() falls back to a default,
// the same one LocalNotification has. Text where a number belongs throws too, and Decode turns
// either into nullopt.
DesktopNotifications::Entry FromJson(const nlohmann::json& j) {
    DesktopNotifications::Entry e;
    LocalNotification& n = e.notification;
    e.dueEpochSeconds = j.at("due").get<std::int64_t>();
    n.id = j.value("id", 0);
    n.delaySeconds = j.value("delay", 0.0);
    n.title = j.value("title", "");
    n.message = j.value("message", "");
    n.ticker = j.value("ticker", "");
    n.sound = j.value("sound", true);
    n.vibrate = j.value("vibrate", false);
    n.vibrationPattern = j.value("vibration", std::vector<std::int64_t>{});
    n.lights = j.value("lights", false);
    n.lightColor = j.value("lightColor", "#ff0000");
    n.lightOnMs = j.value("lightOnMs", 1000);
    n.lightOffMs = j.value("lightOffMs", 1000);
    n.smallIcon = j.value("smallIcon", "");
    n.smallIconColor = j.value("smallIconColor", "");
    n.largeIcon = j.value("largeIcon", "");
    n.exactTime = j.value("exact", false);
    n.data = j.value("data", "");
    return e;
}

}  // namespace

LocalNotifications& LocalNotifications::Instance() {
    auto& installed = Installed();
    // Building the default object delivers what is overdue, so the first call can already show
    // notifications and write the file.
    if (!installed) installed = DesktopNotifications::InDataFolder();
    return *installed;
}

std::unique_ptr<DesktopNotifications> DesktopNotifications::InDataFolder(Display display) {
    const std::string dir = Paths::PersistentDataPath();
    return std::make_unique<DesktopNotifications>(
        (std::filesystem::path(dir) / "notifications.json").string(), "Harf", nullptr,
        std::move(display));
}

// The object installed before is destroyed, which ends any reference taken from Instance. After a
// null, the next Instance call builds the default one.
void LocalNotifications::SetInstance(std::unique_ptr<LocalNotifications> notifications) {
    Installed() = std::move(notifications);
}

void RecordingNotifications::Schedule(const LocalNotification& notification) {
    scheduled.push_back(notification);
}

void RecordingNotifications::CancelAll() {
    ++cancelAllCalls;
    scheduled.clear();
}

DesktopNotifications::DesktopNotifications(std::string scheduleFile, std::string appName,
                                           std::function<Clock::time_point()> now, Display display)
    : file_(std::move(scheduleFile)),
      appName_(std::move(appName)),
      now_(now ? std::move(now) : [] { return Clock::now(); }),
      display_(std::move(display)) {
    if (!display_)
        display_ = [name = appName_](const LocalNotification& n) {
            return ShowDesktopNotification(name, n);
        };
    // DeliverDue calls display_, so that must be set by now, and without Load first it would find
    // nothing overdue. Only this delivery sets launchData_; Poll drops the data it gets back.
    Load();
    launchData_ = DeliverDue();
}

std::int64_t DesktopNotifications::NowSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(now_().time_since_epoch()).count();
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    // Negative, infinite and NaN delays become zero, and the cast below cuts fractions: at second
    // 1000, a delay of 90.9 is due at 1090 and one of -5 at 1000, so the next Poll shows it.
    const double delay =
        std::isfinite(notification.delaySeconds) ? std::max(0.0, notification.delaySeconds) : 0.0;
    pending_.push_back({notification, NowSeconds() + static_cast<std::int64_t>(delay)});
    Store();
}

void DesktopNotifications::CancelAll() {
    pending_.clear();
    Store();
}

void DesktopNotifications::Poll() {
    if (pending_.empty()) return;
    DeliverDue();
}

std::optional<std::string> DesktopNotifications::DeliverDue() {
    // Read once, so all entries are judged against the same second: at 1050, one due at 1000 is
    // shown and one due at 1090 is kept.
    const std::int64_t now = NowSeconds();
    const auto due = [now](const Entry& e) { return e.dueEpochSeconds <= now; };
    // Without this return, a Poll with entries still waiting would rewrite the file although
    // nothing changed.
    if (std::none_of(pending_.begin(), pending_.end(), due)) return std::nullopt;
    std::optional<std::string> last;
    std::vector<Entry> kept;
    // The loop walks pending_ itself, so display_ must not schedule or cancel on this object.
    for (const Entry& e : pending_) {
        if (!due(e)) {
            kept.push_back(e);
            continue;
        }
        // A failed display is only logged; the entry leaves the schedule like the others and is
        // not tried again.
        if (!display_(e.notification))
            Log::Warning("Notification " + std::to_string(e.notification.id) +
                         " could not be shown");
        last = e.notification.data;
    }
    pending_ = std::move(kept);
    // Written after the showing, so a crash in between shows the same notifications again at the
    // next start.
    Store();
    return last;
}

std::string DesktopNotifications::Encode(const std::vector<Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : entries) list.push_back(ToJson(e));
    return list.dump();
}

std::optional<std::vector<DesktopNotifications::Entry>> DesktopNotifications::Decode(
    std::string_view text) {
    // One bad entry rejects the whole list, whereas "[]" is a valid schedule and gives an empty
    // vector.
    try {
        const nlohmann::json list = nlohmann::json::parse(text);
        if (!list.is_array()) return std::nullopt;
        std::vector<Entry> entries;
        for (const auto& j : list) entries.push_back(FromJson(j));
        return entries;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void DesktopNotifications::Load() {
    std::error_code ec;
    // No file is normal on a first run and is not logged. In the failure cases below pending_
    // stays empty, and the next successful Store replaces the unreadable file.
    if (!std::filesystem::exists(file_, ec)) return;
    // A pipe or a device planted at the name would be waited on or read forever.
    std::ifstream in;
    if (std::filesystem::is_regular_file(file_, ec)) in.open(file_);
    if (!in.is_open()) {
        Log::Warning("Notification schedule unreadable, dropped: " + file_);
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (auto entries = Decode(text.str()))
        pending_ = std::move(*entries);
    else
        Log::Warning("Notification schedule unreadable, dropped: " + file_);
}

void DesktopNotifications::Store() const {
    const std::filesystem::path path(file_);
    if (std::string error; path.has_parent_path() &&
                           !PrivateFile::MakeFolder(path.parent_path().string(), error, true)) {
        Log::Warning("Notification schedule not written: " + error);
        return;
    }
    // Written aside and renamed only once every byte is in and the file closed, so a crash or a
    // full disk never leaves half a schedule (a stream kept the bytes, and the failure, until its
    // close, after any check).
    std::string temp = file_ + ".XXXXXX";
    // mkstemp puts the unique name into temp itself, for rename and unlink to use. The file lies
    // beside the schedule because rename cannot cross file systems.
    const int fd = ::mkstemp(temp.data());
    const std::string text = Encode(pending_);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        // write may take less than asked: with 300 bytes to go and 200 taken, the next turn sends
        // the remaining 100. A call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // close stands first in the condition so that it runs even after a failed write.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file_.c_str()) == 0;
    if (ok) return;
    if (fd >= 0) ::unlink(temp.c_str());
    Log::Warning("Notification schedule not written: " + file_);
}

bool ShowDesktopNotification(std::string_view appName, const LocalNotification& n) {
    // libnotify is started once per process, so later calls keep the name given first.
    if (!notify_is_initted() && !notify_init(std::string(appName).c_str())) return false;
    NotifyNotification* shown = notify_notification_new(
        n.title.c_str(), n.message.c_str(), n.largeIcon.empty() ? nullptr : n.largeIcon.c_str());
    if (!shown) return false;
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    if (error) g_error_free(error);
    // Gives up our reference only; the notification stays on the desktop.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace engine
