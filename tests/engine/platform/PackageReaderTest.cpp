/*
 * Runs PackageReader against a 200,000-byte file in a temporary folder: read whole, cut to a
 * prefix, and streamed to a sink that says when to stop. A missing file must give a result that is
 * not ok or, from Stream, a non-empty error text.
 */
#include "engine/platform/PackageReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"

namespace engine {
namespace {

// Large resources are read in chunks: whole, a prefix, or until the reader has enough.
TEST(PackageReaderTest, ReadsWholePrefixOrStreamedAndReportsAMissingResource) {
    test::TempDir dir;
    const std::string path = dir.path() + "/big.bin";
    std::string content(200'000, '\0');
    // The low byte of i * 7 takes all 256 values before repeating, so the content holds zero and
    // line-end bytes that must come back unchanged.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    std::ofstream(path, std::ios::binary) << content;

    const auto all = PackageReader::ReadAll(path);
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(std::string(all.bytes.begin(), all.bytes.end()), content);

    struct Case {
        size_t maxBytes;
        size_t expected;
    };
    // A limit above the size gives the whole file, 500,000 yielding 200,000 bytes, and a limit of
    // 0 is a successful, empty read.
    for (Case c : {Case{16, 16}, Case{70'000, 70'000}, Case{500'000, 200'000}, Case{0, 0}}) {
        const auto prefix = PackageReader::ReadPrefix(path, c.maxBytes);
        ASSERT_TRUE(prefix.ok());
        EXPECT_EQ(std::string(prefix.bytes.begin(), prefix.bytes.end()),
                  content.substr(0, c.expected))
            << c.maxBytes;
    }

    int chunks = 0;
    const std::string error =
        PackageReader::Stream(path, [&](const std::uint8_t*, size_t) { return ++chunks < 2; });
    EXPECT_EQ(error, "");
    EXPECT_EQ(chunks, 2) << "stopped when the sink had enough";

    EXPECT_FALSE(PackageReader::ReadPrefix(dir.path() + "/missing.bin", 4).ok());
    EXPECT_NE(PackageReader::Stream(dir.path() + "/missing.bin", [](auto, auto) { return true; }),
              "");
}

}  // namespace
}  // namespace engine
