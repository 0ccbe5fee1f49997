/*
 * Checks that MappedFile exposes a file's exact bytes and is empty for a missing or zero-length
 * file, a folder, a pipe and an empty path.
 */
#include "engine/platform/MappedFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"

using engine::MappedFile;

TEST(MappedFile, HoldsAFilesBytesAndNothingForWhatIsNoFile) {
    engine::test::TempDir dir;
    // The length is passed because the first byte is zero; built from the pointer alone, the
    // string would be empty.
    const std::string bytes("\x00\x01font\xff", 7);
    std::ofstream(dir.File("face.ttf"), std::ios::binary) << bytes;
    std::ofstream(dir.File("empty.ttf"));
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);

    const MappedFile face(dir.File("face.ttf"));
    ASSERT_EQ(face.size(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(face.data()), face.size()), bytes);
    // A pipe would block a reader for ever; the others have nothing to give.
    for (const char* name : {"missing.ttf", "empty.ttf", "folder", "pipe", ""})
        EXPECT_TRUE(MappedFile(name[0] ? dir.File(name) : std::string()).empty()) << name;
}
