/*
 * Checks Base64 both ways against known pairs, covering one, two or no padding signs, and checks
 * that malformed text gives no value.
 */
#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64, RefusesMalformedText) {
    // Covers missing, misplaced and excess padding, a character outside the alphabet, and white
    // space, which is not skipped.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!g==", "Zg==Zg==", "=Zg=", "Zm 9", "Zm9v\n"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
