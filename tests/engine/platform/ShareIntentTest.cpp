/*
 * Runs the desktop share and the PNG capture against real files in a temporary folder and reads
 * back what they left on disk. The two share tests point the global data path at a fresh folder
 * before they build the share, then look under shared/ there for the copied file and for
 * shares.jsonl, the record of intents. The capture test needs no data path: it hands the capture a
 * callback that writes a numbered frame, so the contents of a file tell which grab it came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareIntent.h"

namespace {

// A file that can't be opened gives an empty string, the same as an empty file, so the callers
// compare with text that isn't empty.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ShareIntentTest, DesktopKeepsTheSharedFileAndTheIntent) {
    engine::test::TempDir dir;
    engine::Paths::SetPersistentDataPath(dir.path());
    engine::Log::SetEcho(false);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the share reads it.
    std::ofstream(dir.File("shot.png"), std::ios::binary) << "PNGDATA";

    engine::DesktopShareIntent share;
    engine::Intent image{engine::Intent::ACTION_SEND,
                         "image/jpeg",
                         {{engine::Intent::EXTRA_STREAM, "file://" + dir.File("shot.png")},
                          {engine::Intent::EXTRA_TEXT, "hello"}}};
    ASSERT_TRUE(share.Start(image));
    EXPECT_EQ(Read(dir.File("shared/shot.png")), "PNGDATA");
    // The log and the record carry the type the intent gave, image/jpeg, although the file's name
    // ends in .png. Turning the echo off doesn't keep the line from being found here.
    EXPECT_TRUE(engine::Log::Contains("Shared image/jpeg: file://" + dir.File("shot.png")));

    engine::Intent link{engine::Intent::ACTION_SEND,
                        "text/plain",
                        {{engine::Intent::EXTRA_TEXT, "https://example.org/app"}}};
    ASSERT_TRUE(share.Start(link));
    // The record holds one JSON object a line in the order of the shares, and a share with no file
    // gets a line too. Were a line missing, its string would stay empty and parse would throw,
    // failing the test.
    std::ifstream lines(dir.File("shared/shares.jsonl"));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(nlohmann::json::parse(first)["type"], "image/jpeg");
    EXPECT_EQ(nlohmann::json::parse(second)["extras"]["EXTRA_TEXT"], "https://example.org/app");

    // A file that is not there is a share nobody took.
    engine::Intent missing{engine::Intent::ACTION_SEND,
                           "image/jpeg",
                           {{engine::Intent::EXTRA_STREAM, "file://" + dir.File("gone.png")}}};
    EXPECT_FALSE(share.Start(missing));
}

// Links planted at the copy's name and at the record: the share writes files of its own, and
// the files linked to stay as they were.
TEST(ShareIntentTest, DesktopNeverWritesThroughALink) {
    engine::test::TempDir dir;
    engine::Paths::SetPersistentDataPath(dir.path());
    engine::Log::SetEcho(false);
    std::ofstream(dir.File("shot.png"), std::ios::binary) << "PNGDATA";
    std::ofstream(dir.File("victim"), std::ios::binary) << "precious";
    std::filesystem::create_directory(dir.File("shared"));
    for (const char* name : {"shared/shot.png", "shared/shares.jsonl"})
        std::filesystem::create_symlink(dir.File("victim"), dir.File(name));

    engine::DesktopShareIntent share;
    ASSERT_TRUE(share.Start({engine::Intent::ACTION_SEND,
                             "image/jpeg",
                             {{engine::Intent::EXTRA_STREAM, "file://" + dir.File("shot.png")}}}));
    EXPECT_EQ(Read(dir.File("victim")), "precious");
    for (const char* name : {"shared/shot.png", "shared/shares.jsonl"}) {
        SCOPED_TRACE(name);
        // is_symlink is false for a missing path as well, so the reads below are needed to show
        // that real files took the links' places.
        EXPECT_FALSE(std::filesystem::is_symlink(dir.File(name)));
    }
    EXPECT_EQ(Read(dir.File("shared/shot.png")), "PNGDATA");
    // parse takes the whole file as one value, so a second object or any text left from the linked
    // file would make it throw.
    EXPECT_EQ(nlohmann::json::parse(Read(dir.File("shared/shares.jsonl")))["type"], "image/jpeg");
}

TEST(ShareIntentTest, CaptureHoldsTheFrameUntilWritten) {
    engine::test::TempDir dir;
    int frames = 0;
    // Each grab raises the counter. Both encodes below must give "frame1", so the second one
    // reuses the held frame instead of grabbing again.
    engine::PngScreenCapture capture([&frames](const std::string& path, std::string&) {
        std::ofstream(path, std::ios::binary) << "frame" << ++frames;
        return true;
    });
    std::string error;
    EXPECT_FALSE(capture.EncodePng(dir.File("a.png"), error)) << "nothing read yet";
    ASSERT_TRUE(capture.ReadScreen(error)) << error;
    ASSERT_TRUE(capture.EncodePng(dir.File("a.png"), error)) << error;
    ASSERT_TRUE(capture.EncodePng(dir.File("b.png"), error));
    EXPECT_EQ(Read(dir.File("a.png")), "frame1");
    EXPECT_EQ(Read(dir.File("b.png")), "frame1");

    // The callback's own message has to reach the caller of ReadScreen unchanged.
    engine::PngScreenCapture failing([](const std::string&, std::string& e) {
        e = "no output";
        return false;
    });
    EXPECT_FALSE(failing.ReadScreen(error));
    EXPECT_EQ(error, "no output");
}
