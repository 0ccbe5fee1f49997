/*
 * Runs the screenshot and link sharing components with recorders in place of the phone's services,
 * so a test can read back the intents and files they produce. SetUp fixes the clock, makes a data
 * folder and installs the services before the components wake; TearDown removes the components
 * before the services. A share starts in one call and completes in the next frame, which is why
 * tests step before they look at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/CPlayerPrefs.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareIntent.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/AudioPlayer.h"
#include "ui/ButtonRate.h"
#include "ui/CUtils.h"
#include "ui/MoreApps.h"
#include "ui/ShareImageCanvas.h"
#include "ui/ShareLink.h"
#include "ui/Sound.h"

namespace fs = std::filesystem;

// Sharing components on one object, over a recording share target, a capture that "draws"
// numbered frames, and a data folder of their own.
class SharingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        CPlayerPrefs::useSecure = true;
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Log::SetEcho(false);
        Sound::instance = nullptr;
        // The process id keeps runs that go on at the same time in separate folders.
        dir = fs::temp_directory_path() / ("harf-share-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine::Paths::SetPersistentDataPath(dir.string());
        auto owned = std::make_unique<engine::RecordingShareIntent>();
        // Borrowed before the move; valid until TearDown replaces the instance.
        share = owned.get();
        engine::ShareIntent::SetInstance(std::move(owned));
        engine::ScreenCapture::SetInstance(std::make_unique<engine::PngScreenCapture>(
            [this](const std::string& path, std::string&) {
                // The content tells which capture made a file: "frame1", then "frame2". The
                // temporary stream is closed at the end of this statement, so the file is complete
                // before success is reported.
                std::ofstream(path, std::ios::binary) << "frame" << ++frames;
                return true;
            }));

        root = std::make_unique<engine::Node>("Sharing");
        // Inactive while being wired, so the components wake with the clock and the button already
        // set.
        root->SetActive(false);
        image = &root->AddComponent<ShareImageCanvas>();
        image->now = [] {
            std::tm t{};
            // std::tm counts years from 1900 and months from 0, so these fields mean 5 March 2024,
            // 14:21:07, and the file name becomes 2024-03-05-142107.png.
            t.tm_year = 2024 - 1900;
            t.tm_mon = 2;
            t.tm_mday = 5;
            t.tm_hour = 14;
            t.tm_min = 21;
            t.tm_sec = 7;
            return t;
        };
        buttonImage = &root->AddComponent<engine::Image>();
        // Starts disabled, so finding it enabled later proves that the share turned it on.
        buttonImage->SetEnabled(false);
        image->buttonShare = buttonImage;
        link = &root->AddComponent<ShareLink>();
        root->SetActive(true);
        engine::Frame::Step();
    }
    void TearDown() override {
        root.reset();
        engine::ShareIntent::SetInstance(nullptr);
        engine::ScreenCapture::SetInstance(nullptr);
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::PreferenceStore::SetInstance(nullptr);
        std::error_code ec;
        // The error_code form does not throw, so a folder that cannot be removed does not fail the
        // test.
        fs::remove_all(dir, ec);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    engine::RecordingShareIntent* share = nullptr;
    int frames = 0;
    std::unique_ptr<engine::Node> root;
    ShareImageCanvas* image = nullptr;
    engine::Image* buttonImage = nullptr;
    ShareLink* link = nullptr;
};

TEST_F(SharingTest, ScreenshotIsWrittenUnderItsTimeAndSharedAsAnImage) {
    // StartRoutine runs the routine up to its first wait: the flag is up at once, while the intent
    // follows in the next frame.
    image->StartRoutine(image->ShareScreenshot());
    EXPECT_TRUE(image->isProcessing);
    EXPECT_TRUE(share->started().empty()) << "waits for the frame to be drawn";
    engine::Frame::Step();
    const fs::path file = dir / "2024-03-05-142107.png";
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(share->started().size(), 1u);
    const engine::Intent& sent = share->started()[0];
    EXPECT_EQ(sent.action, "ACTION_SEND");
    EXPECT_EQ(sent.type, "image/png");
    EXPECT_EQ(sent.extras.at("EXTRA_STREAM"), "file://" + file.string());
    EXPECT_EQ(sent.extras.at("EXTRA_TEXT"), "") << "no message set";
    EXPECT_EQ(sent.extras.at("EXTRA_SUBJECT"), "SUBJECT");
    EXPECT_EQ(Read(file), "frame1");
    EXPECT_FALSE(image->isProcessing);
    EXPECT_TRUE(buttonImage->enabled());

    // A second share within the same second writes over the first file.
    image->mensaje = "play with me";
    image->StartRoutine(image->ShareScreenshot());
    engine::Frame::Step();
    ASSERT_EQ(share->started().size(), 2u);
    EXPECT_EQ(share->started()[1].extras.at("EXTRA_TEXT"), "play with me");
    // The clock stands still, so both shares build the same file name and the second capture's
    // content replaces the first's.
    EXPECT_EQ(Read(file), "frame2");
}

TEST_F(SharingTest, CaptureOnlyWritesNothingAndStaysProcessing) {
    image->shareSceenshot();
    engine::Frame::Steps(2);
    // The capture did run once, but no picture is left in the data folder and no intent follows.
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(share->started().empty());
    EXPECT_TRUE(image->isProcessing);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SharingTest, FailedScreenshotSharesNothingAndFreesTheButton) {
    engine::ScreenCapture::SetInstance(nullptr);  // no screen to read
    image->StartRoutine(image->ShareScreenshot());
    engine::Frame::Step();
    EXPECT_TRUE(share->started().empty());
    // The failing path has to clear the flag and bring the button back as well, or sharing would
    // stay blocked after one failure.
    EXPECT_FALSE(image->isProcessing);
    EXPECT_TRUE(buttonImage->enabled());
}

TEST_F(SharingTest, LinkShareRunsOneAtATimeAndSurvivesARefusal) {
    share->accept = false;
    link->ButtonShare();
    link->ButtonShare();  // same frame: refused, one runs
    engine::Frame::Step();
    // The recorder lists refused attempts too, so a single entry shows that the second ButtonShare
    // was ignored.
    ASSERT_EQ(share->started().size(), 1u);
    EXPECT_EQ(share->started()[0].type, "text/plain");
    EXPECT_EQ(share->started()[0].extras.at("EXTRA_TEXT"), link->link);
    // Cleared in spite of the refusal; left up, it would make the next ButtonShare do nothing.
    EXPECT_FALSE(link->isProcessing);

    share->accept = true;
    link->ButtonShare();
    engine::Frame::Step();
    EXPECT_EQ(share->started().size(), 2u);
}

TEST_F(SharingTest, RateButtonMarksRatedWithASoundEveryClickAndMoreAppsOpensTheStore) {
    engine::Node services("Services");
    services.SetActive(false);
    auto& sound = services.AddChild("Sound").AddComponent<Sound>();
    auto& fx = services.AddChild("Fx").AddComponent<RecordingAudioPlayer>();
    sound.audioSource = &fx;
    sound.buttonClips = {"sounds/click.ogg"};
    engine::Node& rateNode = services.AddChild("Rate");
    auto& button = rateNode.AddComponent<engine::Button>();
    rateNode.AddComponent<ButtonRate>();
    auto& more = services.AddComponent<MoreApps>();
    services.SetActive(true);
    engine::Frame::Step();

    EXPECT_FALSE(CUtils::IsGameRated());
    // The first click is enough to mark the game as rated, but each of the three must still play
    // its sound.
    for (int i = 0; i < 3; ++i) button.onClick.Raise();
    EXPECT_TRUE(CUtils::IsGameRated());
    EXPECT_EQ(fx.played().size(), 3u);

    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    auto* urls = opener.get();
    engine::UrlOpener::SetInstance(std::move(opener));
    more.More_Apps();
    ASSERT_EQ(urls->opened().size(), 1u);
    EXPECT_EQ(urls->opened()[0], more.developerPage);
    // Destroys the recorder, so urls must not be used after this.
    engine::UrlOpener::SetInstance(nullptr);
    // The Sound belongs to a local node that goes when the test ends, so the static pointer is
    // cleared first.
    Sound::instance = nullptr;
}
