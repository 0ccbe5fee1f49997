/*
 * Checks the copying of packaged assets, as listed in a manifest, into a writable folder. Each
 * test fills a temporary package, points the global assets path at it, runs Deploy and inspects
 * the target folder. A record left after a successful run makes later runs with the same manifest
 * copy nothing, and a failed run leaves no record, so the next one tries again.
 */
#include "engine/platform/AssetDeployer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// Creates missing folders first. The stream is a temporary, so the file is closed and complete
// before the function returns.
void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A package folder standing in for the APK's assets, and a files folder to deploy into.
class AssetDeployerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The assets path is shared by the whole process, so it is saved here and put back in
        // TearDown.
        saved_ = engine::Paths::AssetsPath();
        engine::Paths::SetAssetsPath(package_.path());
        Write(package_.File("sounds/click.ogg"), "click");
        // The length of 10 (4 + 1 + 5) is given because the text would otherwise end at its zero
        // byte; it shows that copying is binary.
        Write(package_.File("fonts/Naskh.ttf"), std::string("font\0bytes", 10));
    }
    void TearDown() override { engine::Paths::SetAssetsPath(saved_); }

    std::string Target(const std::string& name = "") const { return files_.File("assets/" + name); }

    engine::test::TempDir package_, files_;
    std::string saved_;
};

}  // namespace

TEST_F(AssetDeployerTest, CopiesTheListedAssetsOncePerManifest) {
    // The comment, the blank line and the carriage return must not count as part of a name,
    // leaving two assets.
    Write(package_.File("assets.manifest"),
          "# fonts and sounds\nsounds/click.ogg\r\n\nfonts/Naskh.ttf\n");
    auto first = engine::AssetDeployer::Deploy(Target());
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.copied, 2);
    EXPECT_EQ(Read(Target("sounds/click.ogg")), "click");
    EXPECT_EQ(Read(Target("fonts/Naskh.ttf")), std::string("font\0bytes", 10));

    // A later start of the same package copies nothing, even over a changed file.
    Write(Target("sounds/click.ogg"), "edited");
    auto again = engine::AssetDeployer::Deploy(Target());
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.copied, 0);
    EXPECT_EQ(Read(Target("sounds/click.ogg")), "edited");

    // A new package (another manifest) deploys again.
    Write(package_.File("sounds/click.ogg"), "click v2");
    // It lists the same two assets, but its text differs, and that is enough to deploy again.
    Write(package_.File("assets.manifest"), "sounds/click.ogg\nfonts/Naskh.ttf\n");
    auto update = engine::AssetDeployer::Deploy(Target());
    // Both files are copied, though only one has new content, and the edited copy is overwritten.
    EXPECT_EQ(update.copied, 2);
    EXPECT_EQ(Read(Target("sounds/click.ogg")), "click v2");
}

TEST_F(AssetDeployerTest, AFailureLeavesNoPartialFileAndIsRetriedNextStart) {
    const struct {
        const char* manifest;
        const char* error;  // part of the reported error
    } cases[] = {
        {"sounds/click.ogg\nsounds/missing.ogg\n", "missing.ogg"},
        {"sounds/click.ogg\n../outside.txt\n", "bad asset name"},
        {"/etc/passwd\n", "bad asset name"},
        {"sounds/./click.ogg\n", "bad asset name"},
    };
    for (const auto& c : cases) {
        Write(package_.File("assets.manifest"), c.manifest);
        auto result = engine::AssetDeployer::Deploy(Target());
        EXPECT_FALSE(result.ok()) << c.manifest;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // Without this record the next start does not take the package for deployed.
        EXPECT_FALSE(fs::exists(Target(engine::AssetDeployer::kDeployedRecord))) << c.manifest;
        // Seen from the assets folder, "../outside.txt" would land here.
        EXPECT_FALSE(fs::exists(files_.File("outside.txt")));
        // The whole files folder is searched, not just the assets below it.
        for (const auto& entry : fs::recursive_directory_iterator(files_.path()))
            EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
    }

    // Once the package is whole, the next start deploys it.
    Write(package_.File("sounds/missing.ogg"), "found");
    // The same manifest as in the first failing case: it works now because the failure was not
    // recorded.
    Write(package_.File("assets.manifest"), "sounds/click.ogg\nsounds/missing.ogg\n");
    auto fixed = engine::AssetDeployer::Deploy(Target());
    EXPECT_TRUE(fixed.ok()) << fixed.error;
    EXPECT_EQ(Read(Target("sounds/missing.ogg")), "found");
}

TEST_F(AssetDeployerTest, APackageWithoutManifestIsReported) {
    auto result = engine::AssetDeployer::Deploy(Target());
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("no asset manifest"), std::string::npos) << result.error;
}
