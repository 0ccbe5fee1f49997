#pragma once

#include "engine/platform/LocalNotifications.h"

namespace harf::android {

// Local notifications through AlarmManager: HarfActivity.scheduleNotification sets an alarm
// whose receiver (NotificationReceiver) posts the notification, also while the game is closed;
// tapping it starts the activity with the notification's data, read back as LaunchData.
class AndroidNotifications : public engine::LocalNotifications {
  public:
    AndroidNotifications();
    void Schedule(const engine::LocalNotification& notification) override;
    void CancelAll() override;
    std::optional<std::string> LaunchData() const override { return launchData_; }
    void ClearLaunchData() override;

  private:
    std::optional<std::string> launchData_;
};

}  // namespace harf::android
