/*
 * Checks how the assets folder is chosen from the binary's folder: share/harf beside bin if that
 * is a folder, otherwise the build's own path.
 */
#include "engine/platform/InstallLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"

namespace fs = std::filesystem;

TEST(InstallLayout, InstalledAssetsAreFoundBesideTheBinaryWhateverThePrefix) {
    engine::test::TempDir tmp;
    const std::string installed = tmp.File("opt/games/share/harf");
    fs::create_directories(installed);
    fs::create_directories(tmp.File("opt/games/bin"));
    fs::create_directories(tmp.File("build/bin"));
    fs::create_directories(tmp.File("odd/share"));
    fs::create_directories(tmp.File("odd/bin"));
    // A plain file of the right name must not be taken for an installation.
    std::ofstream(tmp.File("odd/share/harf")) << "not a folder";
    // This folder is not created: the fallback is returned as given.
    const std::string build = "/build/assets";
    const struct {
        std::string exeDir;
        std::string expected;
    } cases[] = {
        {tmp.File("opt/games/bin"), installed},
        {tmp.File("opt/games/bin/"), installed},  // SDL spells folders with a trailing slash
        {tmp.File("build/bin"), build},
        {tmp.File("odd/bin"), build},
        {"", build},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::InstallLayout::AssetsFor(c.exeDir, build), c.expected) << c.exeDir;
}

TEST(InstallLayout, ExecutableDirIsTheRunningBinarysFolder) {
    const fs::path self = fs::canonical("/proc/self/exe").parent_path();
    // Joining an empty name adds a trailing slash, and without it the two paths would compare as
    // different.
    EXPECT_EQ(fs::path(engine::InstallLayout::ExecutableDir()).lexically_normal(),
              (self / "").lexically_normal());
}
