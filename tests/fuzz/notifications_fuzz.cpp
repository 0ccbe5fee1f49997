// Fuzzes the notification schedule as the data folder holds it (notifications.json, the player's
// to edit): any bytes are read, what is due is shown, and a schedule written back after one
// more notification reads back as the same entries.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string File() {
    static const std::string path = [] {
        char dir[] = "/tmp/harf-fuzz-notifications-XXXXXX";
        Check(::mkdtemp(dir) != nullptr);
        return std::string(dir) + "/notifications.json";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    using Clock = engine::LocalNotifications::Clock;
    const auto now = [] { return Clock::time_point(std::chrono::seconds(1800000000)); };
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int shown = 0;
    const auto display = [&shown](const engine::LocalNotification&) { return ++shown, true; };
    engine::DesktopNotifications read(File(), "Harf", now, display);
    read.Poll();
    engine::LocalNotification n;
    n.id = 7;
    n.delaySeconds = 3600;
    n.title = "t";
    read.Schedule(n);
    engine::DesktopNotifications again(File(), "Harf", now, display);
    Check(again.pending().size() == read.pending().size());
    for (std::size_t i = 0; i < read.pending().size(); ++i) {
        Check(again.pending()[i].notification.id == read.pending()[i].notification.id);
        Check(again.pending()[i].dueEpochSeconds == read.pending()[i].dueEpochSeconds);
        Check(again.pending()[i].notification.title == read.pending()[i].notification.title);
    }
    return 0;
}
