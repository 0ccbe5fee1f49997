/*
 * Drives DesktopNotifications with a clock moved by hand and a show callback that records ids, so
 * hours pass without waiting. Opening a new object over the same file stands for a restart: what
 * one object scheduled, the next must find. The remaining tests cover a write that fails, a file
 * that cannot be parsed, and the Encode and Decode pair without any file.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/Log.h"

namespace {

using engine::DesktopNotifications;
using engine::LocalNotification;
using Clock = engine::LocalNotifications::Clock;

// A desktop schedule on a hand-moved clock, recording what it shows.
struct Desktop {
    explicit Desktop(const std::string& file) : file(file) {}
    // Both callbacks capture this, so the Desktop must outlive the objects it opens. They share
    // its clock and its list of shown ids, and a change to now reaches an object that is already
    // open.
    std::unique_ptr<DesktopNotifications> Open() {
        return std::make_unique<DesktopNotifications>(
            file, "Harf", [this] { return now; },
            [this](const LocalNotification& n) {
                shown.push_back(n.id);
                return true;
            });
    }
    std::string file;
    Clock::time_point now = Clock::from_time_t(1'800'000'000);
    std::vector<int> shown;
};

LocalNotification Note(int id, double delay) {
    LocalNotification n;
    n.id = id;
    n.delaySeconds = delay;
    n.title = "حرف";
    n.message = "التحدي اليومي جاهز";
    n.vibrationPattern = {0, 100, 50, 100, 50, 100};
    n.data = "notification created at 2027-01-15 10:00:00";
    return n;
}

TEST(DesktopNotifications, ShowsEachNotificationOnceWhenDue) {
    engine::test::TempDir dir;
    Desktop d(dir.File("notifications.json"));
    auto n = d.Open();
    n->Schedule(Note(1, 60));
    n->Schedule(Note(2, 120));
    // At 59 s nothing is due. One second more brings id 1 exactly to its 60 s, so a due time equal
    // to now already counts, and the second Poll at that instant must not show it again.
    d.now += std::chrono::seconds(59);
    n->Poll();
    EXPECT_TRUE(d.shown.empty());
    d.now += std::chrono::seconds(1);
    n->Poll();
    n->Poll();
    EXPECT_EQ(d.shown, (std::vector<int>{1}));
    // Id 2 is still waiting for its 120 s; the hour added next goes well past that, so only the
    // cancelling keeps it from being shown.
    n->CancelAll();
    d.now += std::chrono::hours(1);
    n->Poll();
    EXPECT_EQ(d.shown, (std::vector<int>{1}));
    // Id 1 came due while the object was running, so it does not count as the cause of the start.
    EXPECT_FALSE(n->LaunchData());
}

TEST(DesktopNotifications, ScheduleOutlivesTheProcessAndADueOneCountsAsTheLaunch) {
    engine::test::TempDir dir;
    Desktop d(dir.File("sub/notifications.json"));
    // The object is destroyed at the end of this statement, so everything after it depends on the
    // file.
    d.Open()->Schedule(Note(7, 24 * 3600.0));

    // Reopened before it is due: still pending, an ordinary start.
    d.now += std::chrono::hours(23);
    auto early = d.Open();
    ASSERT_EQ(early->pending().size(), 1u);
    EXPECT_EQ(early->pending()[0].notification.message, "التحدي اليومي جاهز");
    EXPECT_EQ(early->pending()[0].notification.vibrationPattern.size(), 6u);
    EXPECT_FALSE(early->LaunchData());
    early.reset();

    // Reopened after it came due: shown at start, and the start is the notification's.
    d.now += std::chrono::hours(2);
    // The clock stands at 25 h against a delay of 24 h. No Poll is called, so opening alone must
    // show id 7.
    auto late = d.Open();
    EXPECT_EQ(d.shown, (std::vector<int>{7}));
    EXPECT_EQ(late->LaunchData(), "notification created at 2027-01-15 10:00:00");
    late->ClearLaunchData();
    EXPECT_FALSE(late->LaunchData());
    EXPECT_TRUE(late->pending().empty());
    // The shown entry must be gone from the file too, or the next start would find it again.
    EXPECT_TRUE(d.Open()->pending().empty());
}

// A schedule that cannot be written whole (the disk full; here a file size limit) leaves the one
// on the disk as it was.
TEST(DesktopNotifications, FailedWriteKeepsTheScheduleOnTheDisk) {
    engine::Log::SetEcho(false);
    engine::test::TempDir dir;
    Desktop d(dir.File("n.json"));
    auto n = d.Open();
    n->Schedule(Note(4, 3600));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    const auto xfsz = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, so the old value can be restored without privileges. Sixteen
    // bytes cannot hold even the message text.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit applies to the whole process, so it is in force for this call alone.
    n->Schedule(Note(5, 7200));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, xfsz);
    const auto kept = d.Open();
    ASSERT_EQ(kept->pending().size(), 1u);
    EXPECT_EQ(kept->pending()[0].notification.id, 4);
    const auto files = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(files, 1);  // no scratch file left beside it
}

TEST(DesktopNotifications, UnreadableScheduleIsDroppedNotFatal) {
    engine::Log::SetEcho(false);
    engine::test::TempDir dir;
    // Broken JSON, an object instead of a list, and a list entry with nothing but an id.
    for (const char* text : {"{not json", "{\"due\": 1}", "[{\"id\": 3}]"}) {
        SCOPED_TRACE(text);
        std::ofstream(dir.File("n.json")) << text;
        Desktop d(dir.File("n.json"));
        auto n = d.Open();
        EXPECT_TRUE(n->pending().empty());
        // The bad file must not stop later saves. The clock stands still, so a delay of 1 leaves
        // the entry pending when it is read back.
        n->Schedule(Note(4, 1));
        EXPECT_EQ(d.Open()->pending().size(), 1u);
    }
}

TEST(DesktopNotifications, CodecKeepsEveryField) {
    LocalNotification n = Note(42, 10);
    n.lights = true;
    n.lightColor = "#ff0000";
    n.smallIconColor = "#008000";
    n.largeIcon = "app_icon";
    n.ticker = "Ticker";
    // 123 is an absolute due time, kept as given and not worked out from the delay of 10.
    const auto back = DesktopNotifications::Decode(DesktopNotifications::Encode({{n, 123}}));
    ASSERT_TRUE(back && back->size() == 1u);
    const auto& e = (*back)[0];
    EXPECT_EQ(e.dueEpochSeconds, 123);
    EXPECT_EQ(e.notification.id, 42);
    EXPECT_EQ(e.notification.title, n.title);
    EXPECT_EQ(e.notification.data, n.data);
    EXPECT_EQ(e.notification.vibrationPattern, n.vibrationPattern);
    EXPECT_EQ(e.notification.smallIconColor, "#008000");
    EXPECT_TRUE(e.notification.lights);
    EXPECT_EQ(e.notification.ticker, "Ticker");
}

}  // namespace
