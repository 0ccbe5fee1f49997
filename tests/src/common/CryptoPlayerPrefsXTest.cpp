/*
 * Checks how lists of integers and strings are packed into a single text and stored through
 * CPlayerPrefs, which enciphers it like other strings. An integer list is the Base64 of a tag byte
 * and four bytes per value; a string list is a Base64 header holding a tag and one length per
 * string, then a bar, then the strings run together. Writers that refuse a list return false, log
 * why and leave the stored entry alone. Readers answer damage with an empty list and a message, so
 * the log is what tells a damaged list from an absent one.
 */
#include "common/CryptoPlayerPrefsX.h"

#include <limits>

#include "PrefsFixture.h"
#include "engine/platform/Base64.h"

namespace {

using CryptoPlayerPrefsXTest = PrefsFixture;
using Strings = std::vector<std::string>;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(CryptoPlayerPrefsXTest, IntListBytesAreTagThenLittleEndianValues) {
    // Three values take 1 + 3 * 4 = 13 bytes, lowest byte first, so 2 becomes 2, 0, 0, 0.
    EXPECT_EQ(CryptoPlayerPrefsX::EncodeIntArray({2, 0, 1}),
              engine::Base64::Encode(std::vector<uint8_t>{1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    ASSERT_TRUE(CryptoPlayerPrefsX::SetIntArray("pan_word_indexes_0_2_14", {2, 0, 1}));
    EXPECT_EQ(CPlayerPrefs::GetString("pan_word_indexes_0_2_14"), "AQIAAAAAAAAAAQAAAA==");
    EXPECT_EQ(CryptoPlayerPrefsX::GetIntArray("pan_word_indexes_0_2_14"),
              (std::vector<int>{2, 0, 1}));
    // These values expose sign and byte order mistakes: -1 is four 0xFF bytes and 256 is 0, 1, 0,
    // 0.
    const std::vector<int> extremes{std::numeric_limits<int>::min(), -1, 256,
                                    std::numeric_limits<int>::max()};
    ASSERT_TRUE(CryptoPlayerPrefsX::SetIntArray("k", extremes));
    EXPECT_EQ(CryptoPlayerPrefsX::GetIntArray("k"), extremes);
}

TEST_F(CryptoPlayerPrefsXTest, StringListHeaderCountsCharacters) {
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("extra_words_1_20_311", Strings{"ab", "", "c"}));
    // The tag 3 is followed by the lengths 2, 0 and 1, which cut abc into ab, an empty string and
    // c. An empty string thus costs one length byte and no text.
    EXPECT_EQ(CPlayerPrefs::GetString("extra_words_1_20_311"),
              engine::Base64::Encode(std::vector<uint8_t>{3, 2, 0, 1}) + "|abc");
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("extra_words_1_20_311"), (Strings{"ab", "", "c"}));

    // Lengths count code points, not bytes or UTF-16 units: the first word is 3 although it takes
    // 6 bytes in UTF-8, and the emoji with its x is 2.
    const Strings arabic{"كتب", "مكتبة", "", "🙂x"};
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("extra_words__742", arabic));
    EXPECT_EQ(
        CPlayerPrefs::GetString("extra_words__742"),
        engine::Base64::Encode(std::vector<uint8_t>{3, 3, 5, 0, 2}) + "|كتبمكتبة🙂x");
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("extra_words__742"), arabic);
    EXPECT_TRUE(engine::Log::All().empty());
}

TEST_F(CryptoPlayerPrefsXTest, LongestStringIs255Characters) {
    // A length is held in one byte, hence the limit of 255. The letter takes two bytes in UTF-8,
    // so this string has 510 bytes and still fits.
    const Strings longest{Repeat("ب", 255), "a"};
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("k", longest));
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("k"), longest);
    // One entry that is too long refuses the whole list, including the valid entry before it.
    EXPECT_FALSE(CryptoPlayerPrefsX::SetStringArray("k", Strings{"a", Repeat("ب", 256)}));
    EXPECT_TRUE(Logged("Strings cannot be longer than 255 characters when setting k"));
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("k"), longest)
        << "a refused write keeps the value";
}

TEST_F(CryptoPlayerPrefsXTest, RefusedWritesLogAndKeepTheEarlierValue) {
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("s", Strings{"old"}));
    ASSERT_TRUE(CryptoPlayerPrefsX::SetIntArray("i", {4}));
    // The enciphered entry is kept for comparison, to show it is byte for byte the same after the
    // three refusals below.
    const std::string before = Raw("s");

    EXPECT_FALSE(CryptoPlayerPrefsX::SetStringArray("s", Strings{}));
    EXPECT_TRUE(Logged("The string array cannot have 0 entries when setting s"));
    // An entry without a value is refused, whereas an empty string is a valid entry of length 0.
    EXPECT_FALSE(CryptoPlayerPrefsX::SetStringArray(
        "s", std::vector<std::optional<std::string>>{"a", std::nullopt}));
    EXPECT_TRUE(Logged("Can't save null entries in the string array when setting s"));
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so this text has no character count to
    // put in the header.
    EXPECT_FALSE(CryptoPlayerPrefsX::SetStringArray("s", Strings{"ok", "\xff\xfe"}));
    EXPECT_TRUE(Logged("Strings must be UTF-8 text when setting s"));
    EXPECT_EQ(Raw("s"), before);
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("s"), Strings{"old"});

    EXPECT_FALSE(CryptoPlayerPrefsX::SetIntArray("i", {}));
    EXPECT_TRUE(Logged("The Int32 array cannot have 0 entries when setting i"));
    EXPECT_EQ(CryptoPlayerPrefsX::GetIntArray("i"), std::vector<int>{4});

    // A refusal under a new key must not create an entry.
    EXPECT_FALSE(CryptoPlayerPrefsX::SetStringArray("never", Strings{}));
    EXPECT_FALSE(CPlayerPrefs::HasKey("never"));
}

TEST_F(CryptoPlayerPrefsXTest, AbsentListsAreEmptyWithoutMessages) {
    EXPECT_TRUE(CryptoPlayerPrefsX::GetIntArray("absent").empty());
    EXPECT_TRUE(CryptoPlayerPrefsX::GetStringArray("absent").empty());
    EXPECT_TRUE(engine::Log::All().empty());
}

// A row for the two malformed list tests. The text is stored with SetString, so it deciphers
// normally and the fault is met by the list reader.
struct Malformed {
    const char* text;
    const char* message;  // appended to the key, or "corrupt"
};

TEST_F(CryptoPlayerPrefsXTest, MalformedStringListsReadEmptyAndLog) {
    // Faults covered include a missing separator, an incomplete or invalid Base64 header, fewer
    // characters than the lengths ask for, and a character cut off in the middle. A header with
    // another tag is reported as the wrong kind of list, not as corrupt.
    const Malformed cases[] = {
        {"abc", "corrupt"},       {"|abc", "corrupt"},
        {"AwI|ab", "corrupt"},    {"Aw|", "corrupt"},
        {"AwIA|x", "corrupt"},    {"AwIA|", "corrupt"},
        {"A!IA|xy", "corrupt"},   {"AQIA|ab", " is not a string array"},
        {"AwIA|\xd9", "corrupt"}, {"", "corrupt"},
    };
    for (const auto& c : cases) {
        // Rows share one key and mostly one message, so a line left by an earlier row would
        // satisfy the check for a later one.
        engine::Log::Clear();
        CPlayerPrefs::SetString("extra_words_0_0_1", c.text);
        EXPECT_TRUE(CryptoPlayerPrefsX::GetStringArray("extra_words_0_0_1").empty()) << c.text;
        const std::string line = std::string(c.message) == "corrupt"
                                     ? "Corrupt preference file for extra_words_0_0_1"
                                     : "extra_words_0_0_1" + std::string(c.message);
        EXPECT_TRUE(Logged(line)) << c.text;
    }
    // Text beyond the last piece is not part of any entry.
    CPlayerPrefs::SetString("k", "AwIA|abz");
    // The lengths are 2 and 0, so reading ends before the z and the surplus is dropped without
    // failing the list.
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("k"), (Strings{"ab", ""}));
}

TEST_F(CryptoPlayerPrefsXTest, MalformedIntListsReadEmptyAndLog) {
    // The bytes after the tag must form whole groups of four. The last row does hold 1 + 4 bytes,
    // so only its tag is at fault.
    const Malformed cases[] = {
        {"AQIAAA==", "corrupt"},  // 1 + 3 bytes
        {"", "corrupt"},
        {"AQ=!", "corrupt"},
        {"AgAAAAA=", " is not a Int32 array"},
    };
    for (const auto& c : cases) {
        engine::Log::Clear();
        CPlayerPrefs::SetString("pan_word_indexes_0_0_1", c.text);
        EXPECT_TRUE(CryptoPlayerPrefsX::GetIntArray("pan_word_indexes_0_0_1").empty()) << c.text;
        const std::string line = std::string(c.message) == "corrupt"
                                     ? "Corrupt preference file for pan_word_indexes_0_0_1"
                                     : "pan_word_indexes_0_0_1" + std::string(c.message);
        EXPECT_TRUE(Logged(line)) << c.text;
    }
    engine::Log::Clear();
    // This is the tag byte alone. SetIntArray refuses an empty list, so the text is stored
    // directly to show that the reader accepts it.
    CPlayerPrefs::SetString("k", "AQ==");
    EXPECT_TRUE(CryptoPlayerPrefsX::GetIntArray("k").empty());
    EXPECT_TRUE(engine::Log::All().empty()) << "a stored empty list is well formed";
}

TEST_F(CryptoPlayerPrefsXTest, AListThatDoesNotDecipherReadsEmpty) {
    ASSERT_TRUE(CryptoPlayerPrefsX::SetStringArray("a", Strings{"كتب"}));
    store->SetString("b", Raw("a"));
    EXPECT_TRUE(CryptoPlayerPrefsX::GetStringArray("b").empty());
    // Two layers report the same failure: CPlayerPrefs cannot decipher the entry, then the list
    // reader finds no valid list in what it was given.
    EXPECT_TRUE(Logged("Preference b cannot be deciphered"));
    EXPECT_TRUE(Logged("Corrupt preference file for b"));
    // Each string list text contains a bar, so finding none in the raw entry shows that the list
    // was not stored as written.
    EXPECT_EQ(Raw("a").find('|'), std::string::npos) << "the list text is enciphered";
}

}  // namespace
