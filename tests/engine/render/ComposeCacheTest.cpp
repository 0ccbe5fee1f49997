#include "engine/render/ComposeCache.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../platform/TempDir.h"

namespace engine {
namespace {

// The variable as the test found it, put back afterwards.
class SavedComposeCache {
  public:
    SavedComposeCache() {
        if (const char* v = getenv("XCOMPOSECACHE")) saved_ = v;
        unsetenv("XCOMPOSECACHE");
    }
    ~SavedComposeCache() {
        if (saved_)
            setenv("XCOMPOSECACHE", saved_->c_str(), 1);
        else
            unsetenv("XCOMPOSECACHE");
    }

  private:
    std::optional<std::string> saved_;
};

std::string Variable() {
    const char* v = getenv("XCOMPOSECACHE");
    return v ? v : "(unset)";
}

TEST(ComposeCache, PointsLibX11AtAPrivateFolderOfTheDataUnlessThePlayerChoseOne) {
    const SavedComposeCache keep;
    test::TempDir data;
    const std::string folder = ComposeCache::FolderIn(data.path());

    EXPECT_EQ(ComposeCache::Prepare(data.path(), false), ComposeCache::Choice::Used);
    EXPECT_EQ(Variable(), folder);
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // libX11 ignores a cache folder that anyone else may write to.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A later start finds the folder made.
    unsetenv("XCOMPOSECACHE");
    EXPECT_EQ(ComposeCache::Prepare(data.path(), false), ComposeCache::Choice::Used);
    EXPECT_EQ(Variable(), folder);

    setenv("XCOMPOSECACHE", "/home/player/my-cache", 1);
    test::TempDir other;
    EXPECT_EQ(ComposeCache::Prepare(other.path(), false), ComposeCache::Choice::PlayerSetting);
    EXPECT_EQ(Variable(), "/home/player/my-cache");
    EXPECT_FALSE(std::filesystem::exists(ComposeCache::FolderIn(other.path())));
}

TEST(ComposeCache, LeavesTheTableParsedWhenNoCacheCanServe) {
    const SavedComposeCache keep;
    test::TempDir data;
    // The superuser: libX11 reads no cache, so nothing is made.
    EXPECT_EQ(ComposeCache::Prepare(data.path(), true), ComposeCache::Choice::Root);
    EXPECT_FALSE(std::filesystem::exists(ComposeCache::FolderIn(data.path())));
    EXPECT_EQ(Variable(), "(unset)");
    // A file where the folder would be, or no data folder at all.
    std::ofstream(ComposeCache::FolderIn(data.path())) << "not a folder";
    EXPECT_EQ(ComposeCache::Prepare(data.path(), false), ComposeCache::Choice::Unavailable);
    EXPECT_EQ(ComposeCache::Prepare("", false), ComposeCache::Choice::Unavailable);
    EXPECT_EQ(Variable(), "(unset)");
}

}  // namespace
}  // namespace engine
