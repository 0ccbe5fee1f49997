/*
 * Writes real files through DurableFile and reads them back with plain streams, covering content,
 * links already standing at the target name, and failures. The calls keep one order: construct
 * with a path, Write as often as needed, then Finish, which returns an empty string on success and
 * the error text otherwise.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "engine/platform/DurableFile.h"

using engine::DurableFile;

// Written in uneven pieces across several stretches handed to the write-back: every byte
// arrives, in order, and a file that existed is replaced, not appended to.
TEST(DurableFile, WritesEveryByteAcrossStretches) {
    engine::test::TempDir dir;
    const std::string path = dir.File("copy");
    std::ofstream(path) << "old contents that must go";
    std::string expected;
    // Runs of changing length and byte value make a lost or misplaced piece show up in the
    // comparison.
    for (std::size_t i = 0; expected.size() < 3 * DurableFile::kStretch + 123; ++i)
        expected += static_cast<char>('a' + i % 26) + std::string(i % 7000, static_cast<char>(i));
    {
        DurableFile file(path);
        // Pieces grow as 1, 4, 13, 40 and so on, starting at 0, 1, 5, 18; the min cuts the last
        // one to what is left.
        for (std::size_t at = 0, piece = 1; at < expected.size();
             at += piece, piece = piece * 3 + 1)
            ASSERT_TRUE(file.Write(expected.data() + at, std::min(piece, expected.size() - at)));
        EXPECT_EQ(file.Finish(), "");
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
}

// A link planted at the name: the copy lands in a file of its own, the linked file is untouched.
TEST(DurableFile, NeverWritesThroughALink) {
    engine::test::TempDir dir;
    const std::string victim = dir.File("victim");
    for (const bool symbolic : {true, false}) {
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        std::ofstream(victim) << "precious";
        // A name per round, since link fails when the name is already taken.
        const std::string path = dir.File(symbolic ? "copy-s" : "copy-h");
        ASSERT_EQ(symbolic ? ::symlink(victim.c_str(), path.c_str())
                           : ::link(victim.c_str(), path.c_str()),
                  0);
        {
            DurableFile file(path);
            ASSERT_TRUE(file.Write("new", 3));
            EXPECT_EQ(file.Finish(), "");
        }
        std::ifstream linked(victim), copy(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(linked), {}), "precious");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "new");
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        // lstat examines the name itself, so a symbolic link left in place fails S_ISREG, and a
        // link count of 1 shows that the hard link was replaced.
        EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
    }
}

TEST(DurableFile, FailuresAreReportedOnce) {
    struct Case {
        std::string path;
        const char* error;
    };
    const Case cases[] = {
        {"/nonexistent-folder/copy", "cannot create"},
        {"/dev/full", "write failed"},  // no space left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DurableFile file(c.path);
        const std::string chunk(DurableFile::kStretch, 'x');
        // This result is left open; by the second full stretch the failure must have shown.
        file.Write(chunk.data(), chunk.size());
        EXPECT_FALSE(file.Write(chunk.data(), chunk.size()));
        const std::string error = file.Finish();
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(file.Finish(), error);
    }
}
