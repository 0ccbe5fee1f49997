/*
 * Drives PngScreenCapture with callbacks in place of a real screen backend. ReadScreen hands the
 * callback a scratch path, keeps the bytes written there and removes the file; EncodePng then
 * writes the kept bytes to the wanted name. The folder's entries are counted to show that neither
 * success nor failure leaves scratch files.
 */
#include "engine/platform/ScreenCapture.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The frame passes through a file only this user can open, made inside the data folder, and
// gone afterwards; the PNG replaces its name whole, and a planted link is replaced, not
// followed.
TEST(ScreenCaptureTest, FramesPassThroughAPrivateFileAndLandWhole) {
    test::TempDir dir;
    Paths::SetPersistentDataPath(dir.path());
    std::string given;
    // Stays 0 when lstat fails or the path is not a regular file, so the 0600 check below fails in
    // those cases too.
    mode_t mode = 0;
    PngScreenCapture capture([&](const std::string& path, std::string&) {
        given = path;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 0777;
        // Truncating an existing file keeps its permissions, so the frame is written under the
        // mode recorded just before.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "PNGDATA";
        return true;
    });
    std::string error;
    ASSERT_TRUE(capture.ReadScreen(error)) << error;
    EXPECT_EQ(fs::path(given).parent_path(), fs::path(dir.path()));
    EXPECT_EQ(mode, 0600u);
    EXPECT_FALSE(fs::exists(given)) << "the scratch file is removed";
    EXPECT_EQ(capture.png(), "PNGDATA");

    const std::string victim = dir.File("victim");
    std::ofstream(victim) << "keep";
    const std::string shot = dir.File("shot.png");
    // The target name already exists as a link to another file; writing through it would overwrite
    // "keep".
    fs::create_symlink(victim, shot);
    ASSERT_TRUE(capture.EncodePng(shot, error)) << error;
    EXPECT_FALSE(fs::is_symlink(shot));
    EXPECT_EQ(ReadAll(shot), "PNGDATA");
    EXPECT_EQ(ReadAll(victim), "keep");
    // The two entries are the victim and shot.png.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2) << "no scratch left";

    // The parent folder does not exist, and the error has to say that the write failed.
    EXPECT_FALSE(capture.EncodePng(dir.File("missing/shot.png"), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);

    PngScreenCapture failing([](const std::string&, std::string& e) {
        e = "backend refused";
        return false;
    });
    EXPECT_FALSE(failing.ReadScreen(error));
    EXPECT_EQ(error, "backend refused");
    // The count is unchanged, so a refused frame leaves no scratch file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace engine
