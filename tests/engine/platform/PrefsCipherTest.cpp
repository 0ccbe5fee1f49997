/*
 * Pins down PrefsCipher: known MD5 digests, the round trip of a text under its password, and a
 * different result for each enciphering. Decipher must answer with no value, not with wrong text,
 * when the password differs or the data was changed or cut.
 */
#include "engine/platform/PrefsCipher.h"

#include <gtest/gtest.h>

#include "engine/platform/Base64.h"

namespace engine {
namespace {

TEST(PrefsCipher, Md5HexIsLowerCaseAndPadded) {
    EXPECT_EQ(PrefsCipher::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(PrefsCipher::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Digest starting with a zero byte keeps its leading "0" digits.
    EXPECT_EQ(PrefsCipher::Md5Hex("168"), "006f52e9102a8d3be2fe5614f42ba989");
}

TEST(PrefsCipher, RoundTripsTextUnderItsPassword) {
    // Covers an empty text, integers kept as text, multi-byte UTF-8, and a text that itself
    // contains Base64 and a separator.
    for (const char* text : {"", "0", "-2147483648", "كتب مكتبة", "AwIAAQ==|abc"}) {
        const std::string enc = PrefsCipher::Encipher(text, "pw");
        EXPECT_EQ(PrefsCipher::Decipher(enc, "pw"), std::string(text));
        // Short texts may show up in Base64 by chance; longer ones must not.
        if (std::string_view(text).size() >= 6) {
            EXPECT_EQ(enc.find(text), std::string::npos) << "plain text visible";
        }
    }
}

TEST(PrefsCipher, UsesAFreshIvEachTime) {
    EXPECT_NE(PrefsCipher::Encipher("10", "pw"), PrefsCipher::Encipher("10", "pw"));
}

TEST(PrefsCipher, RefusesWrongPasswordEditsAndTruncation) {
    const std::string enc = PrefsCipher::Encipher("1234", "pw");
    EXPECT_FALSE(PrefsCipher::Decipher(enc, "pw2"));
    EXPECT_FALSE(PrefsCipher::Decipher("", "pw"));
    EXPECT_FALSE(PrefsCipher::Decipher("not base64!", "pw"));
    // Four Base64 characters decode cleanly to three bytes, so this one must be refused after
    // decoding.
    EXPECT_FALSE(PrefsCipher::Decipher("1234", "pw"));
    auto bytes = *Base64::Decode(enc);
    // Bits are flipped in the decoded bytes and encoded again, so the Base64 stays valid and the
    // refusal has to come from a check of the content, whichever byte was touched.
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto edited = bytes;
        edited[i] ^= 0x01;
        EXPECT_FALSE(PrefsCipher::Decipher(Base64::Encode(edited), "pw")) << "byte " << i;
    }
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_FALSE(PrefsCipher::Decipher(Base64::Encode(cut), "pw")) << "length " << n;
    }
}

}  // namespace
}  // namespace engine
