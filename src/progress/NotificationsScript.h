#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class LocalNotifications;
class Node;
class Random;
}  // namespace engine

// Renews the daily challenge once a period has passed since the last renewal, and keeps one
// local notification scheduled that announces the next one.
class NotificationsScript : public engine::Component {
  public:
    using Clock = std::chrono::system_clock;

    engine::Node* coinNotification = nullptr;
    float goldCoinTimeHours = 24;

    // Settings: the notification's title (the game's name) and vibration pattern.
    std::string notificationTitle = "حرف";
    std::vector<std::int64_t> vibrationPattern = {0, 250, 150, 250, 150, 250};
    static constexpr const char* kMessage =
        "التحدي اليومي جاهز من أجلك، إلعب الآن واحصل على جائزتك اليومية"
        "التحدي اليومي جاهز من أجلك، إلعب الآن واحصل على جائزتك اليومية";

    // Injected in tests; unset: the system clock, the process's facility and random source.
    std::function<Clock::time_point()> clock;
    engine::LocalNotifications* notifications = nullptr;
    engine::Random* random = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "NotificationsScript"; }

    void ShowCoinNotification();
    void CloseCoinNotification();

    // The stored time's text: local time, fixed and culture-free ("2026-12-23 04:05:06").
    static std::string FormatTime(Clock::time_point t);
    static std::optional<Clock::time_point> ParseTime(const std::string& text);

  private:
    void Check();
    void ScheduleNotification(double delaySeconds);
    Clock::time_point Now() const;
    engine::LocalNotifications& Facility() const;
    engine::Random& Rng() const;
};
