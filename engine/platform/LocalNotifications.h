#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One local notification and how it is to be delivered. Fields a platform cannot honour
// (vibration on the desktop, say) are carried and ignored.
struct LocalNotification {
    std::int32_t id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibrate = false;
    std::vector<std::int64_t> vibrationPattern;
    bool lights = false;
    std::string lightColor = "#ff0000";
    int lightOnMs = 1000, lightOffMs = 1000;
    std::string smallIcon;
    std::string smallIconColor;
    std::string largeIcon;
    bool exactTime = false;
    // Handed back as the launch data when the game is opened from this notification.
    std::string data;
};

// Notifications shown by the system at a later time, also while the game is not running.
class LocalNotifications {
  public:
    using Clock = std::chrono::system_clock;

    virtual ~LocalNotifications() = default;

    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    // The data of the notification the game was opened from; nullopt for an ordinary start.
    virtual std::optional<std::string> LaunchData() const = 0;
    // The launch has been acted on; later scenes see an ordinary start.
    virtual void ClearLaunchData() = 0;
    // Delivers what has come due; platforms whose system delivers by itself do nothing.
    virtual void Poll() {}

    // The process's facility: the desktop one (schedule in the data folder) unless another
    // was installed.
    static LocalNotifications& Instance();
    static void SetInstance(std::unique_ptr<LocalNotifications> notifications);
};

// Keeps what the game asks for: tests and tools.
class RecordingNotifications : public LocalNotifications {
  public:
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::optional<std::string> LaunchData() const override { return launchData; }
    void ClearLaunchData() override { launchData.reset(); }

    std::vector<LocalNotification> scheduled;  // pending, in scheduling order
    int cancelAllCalls = 0;
    std::optional<std::string> launchData;
};

// The desktop: the schedule is a JSON file (due times in seconds since the epoch), so it
// survives the game closing. Poll shows each notification once it is due, through the
// desktop's notification service. A notification that came due while the game was closed
// is shown at the next start, and that start counts as opened from it.
class DesktopNotifications : public LocalNotifications {
  public:
    // Shows one notification; the default goes to the desktop's notification service.
    using Display = std::function<bool(const LocalNotification&)>;

    DesktopNotifications(std::string scheduleFile, std::string appName,
                         std::function<Clock::time_point()> now = {}, Display display = {});
    // The game's schedule in the persistent data folder (the process's default instance).
    static std::unique_ptr<DesktopNotifications> InDataFolder(Display display = {});

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::optional<std::string> LaunchData() const override { return launchData_; }
    void ClearLaunchData() override { launchData_.reset(); }
    void Poll() override;

    struct Entry {
        LocalNotification notification;
        std::int64_t dueEpochSeconds = 0;
    };
    const std::vector<Entry>& pending() const { return pending_; }

    static std::string Encode(const std::vector<Entry>& entries);
    // Nullopt for text that is no schedule.
    static std::optional<std::vector<Entry>> Decode(std::string_view text);

  private:
    std::int64_t NowSeconds() const;
    void Load();
    void Store() const;
    // Shows and drops every due entry; the data of the last one shown, if any.
    std::optional<std::string> DeliverDue();

    std::string file_;
    std::string appName_;
    std::function<Clock::time_point()> now_;
    Display display_;
    std::vector<Entry> pending_;
    std::optional<std::string> launchData_;
};

// Shows a notification now through libnotify; false when no notification service answers.
bool ShowDesktopNotification(std::string_view appName, const LocalNotification& notification);

}  // namespace engine
