/*
 * Writes preferences through CPlayerPrefs and reads them back twice: through the same class, and
 * straight from the in-memory engine store to see the form they took. Integers, strings and bools
 * go through the enciphered path, while doubles are kept as readable text even with the switch on.
 * The store counts its flushes, which shows how nested Batch objects hold back Save. PrefsFixture
 * gives each test a fresh store and an empty log, so counts start at 0 and messages come from the
 * test itself.
 */
#include "common/CPlayerPrefs.h"

#include <cmath>
#include <limits>

#include "PrefsFixture.h"
#include "engine/platform/PrefsCipher.h"

namespace {

using CPlayerPrefsTest = PrefsFixture;

TEST_F(CPlayerPrefsTest, PasswordIsMd5OfKeyAndSaltInDecimal) {
    const std::string pw = CPlayerPrefs::Password("coins");
    EXPECT_EQ(pw, engine::PrefsCipher::Md5Hex("coins" + std::to_string(CPlayerPrefs::salt)));
    // An MD5 digest is 16 bytes, written as two lowercase hex digits each.
    EXPECT_EQ(pw.size(), 32u);
    EXPECT_EQ(pw.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(pw, CPlayerPrefs::Password("coinz"));
}

TEST_F(CPlayerPrefsTest, EncipheredValuesRoundTripAndAreNotPlainText) {
    CPlayerPrefs::SetInt("coins", 98765);
    CPlayerPrefs::SetInt("negative", -42);
    CPlayerPrefs::SetString("current_subworld_name", "حديقة الكلمات");
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 98765);
    EXPECT_EQ(CPlayerPrefs::GetInt("negative"), -42);
    EXPECT_EQ(CPlayerPrefs::GetString("current_subworld_name"), "حديقة الكلمات");
    // The key name is stored as it is; the value is neither an engine integer nor readable text.
    ASSERT_TRUE(store->HasKey("coins"));
    // The -1 is the default passed in, so getting it back means the store has no integer under
    // this key.
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_EQ(Raw("coins").find("98765"), std::string::npos);
    EXPECT_EQ(Raw("current_subworld_name").find("حديقة"), std::string::npos);
    EXPECT_EQ(CPlayerPrefs::Decipher("coins"), "98765");
    // An absent key gives no value and, as the next check shows, logs nothing; an entry that is
    // present but unreadable does log.
    EXPECT_FALSE(CPlayerPrefs::Decipher("absent"));
    EXPECT_TRUE(engine::Log::All().empty());
}

// What one action changes reaches the disk in one flush, at the end of the outermost batch;
// a batch in which nothing asked for a save flushes nothing.
TEST_F(CPlayerPrefsTest, SavesInsideABatchFlushOnceAtTheOutermostEnd) {
    {
        CPlayerPrefs::Batch win;
        CPlayerPrefs::SetInt("coins", 25);
        CPlayerPrefs::Save();
        {
            CPlayerPrefs::Batch inner;
            CPlayerPrefs::SetInt("current_level", 2);
            CPlayerPrefs::Save();
        }
        CPlayerPrefs::DeleteKey("level_progress0");
        // The inner batch has closed with a save requested, yet nothing is flushed: the request
        // waits for the outer batch.
        EXPECT_EQ(store->SaveCount(), 0);
    }
    EXPECT_EQ(store->SaveCount(), 1);
    CPlayerPrefs::Save();  // nothing was left unsaved
    EXPECT_EQ(store->SaveCount(), 1);
    {
        CPlayerPrefs::Batch quiet;
        // This change stays pending after the batch closes, so the later Save has something to
        // write and takes the count from 1 to 2.
        CPlayerPrefs::SetInt("coins", 26);
    }
    EXPECT_EQ(store->SaveCount(), 1);
    CPlayerPrefs::Save();  // outside a batch: at once
    EXPECT_EQ(store->SaveCount(), 2);
}

TEST_F(CPlayerPrefsTest, ValuesThatDoNotDecipherOrParseReadAsTheDefault) {
    CPlayerPrefs::SetInt("coins", 500);
    CPlayerPrefs::SetInt("other", 7);
    CPlayerPrefs::SetString("name", "abc");
    // The password is made from the key name, so text enciphered for coins does not open under
    // moved.
    store->SetString("moved", Raw("coins"));  // another key's password
    store->SetString("edited", Raw("coins").substr(1));
    store->SetString("plain_text", "500");
    store->SetInt("plain_int", 500);

    for (const char* key : {"moved", "edited", "plain_text", "plain_int"}) {
        engine::Log::Clear();
        EXPECT_EQ(CPlayerPrefs::GetInt(key, 10), 10) << key;
        EXPECT_EQ(CPlayerPrefs::GetString(key, "d"), "d") << key;
        EXPECT_TRUE(Logged("Preference " + std::string(key) + " cannot be deciphered")) << key;
    }
    // The entry deciphers correctly to abc; it fails only as a number, hence a different message.
    EXPECT_EQ(CPlayerPrefs::GetInt("name", 10), 10);
    EXPECT_TRUE(Logged("Preference name does not hold an integer"));
}

TEST_F(CPlayerPrefsTest, BoolsAreTheIntegersOneAndZero) {
    EXPECT_TRUE(CPlayerPrefs::GetBool("music_enabled", true)) << "absent reads the default";
    CPlayerPrefs::SetBool("rate_game", true);
    EXPECT_TRUE(CPlayerPrefs::GetBool("rate_game", false));
    EXPECT_EQ(CPlayerPrefs::GetInt("rate_game"), 1);
    CPlayerPrefs::SetBool("rate_game", false);
    EXPECT_FALSE(CPlayerPrefs::GetBool("rate_game", true));
    CPlayerPrefs::SetInt("sound_enabled", 2);
    // A stored value other than 1 reads as false and does not fall back to the default, which is
    // true here.
    EXPECT_FALSE(CPlayerPrefs::GetBool("sound_enabled", true)) << "only 1 is true";
}

TEST_F(CPlayerPrefsTest, DoublesArePlainShortestText) {
    // Each text is just long enough to read back as the same double, which is why the comparison
    // below can be exact.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}, {-2.5e-300, "-2.5e-300"}, {7, "7"}};
    for (auto [value, text] : cases) {
        CPlayerPrefs::SetDouble("d", value);
        EXPECT_EQ(Raw("d"), text);
        EXPECT_EQ(CPlayerPrefs::GetDouble("d", 99), value);
    }
    EXPECT_EQ(CPlayerPrefs::GetDouble("absent", 1.5), 1.5);
    store->SetString("d", "");
    EXPECT_EQ(CPlayerPrefs::GetDouble("d", 1.5), 0);
    // The whole text has to be a number: 1.5x is not cut to 1.5 but gives the default, 2.5.
    store->SetString("d", "1.5x");
    EXPECT_EQ(CPlayerPrefs::GetDouble("d", 2.5), 2.5);
    EXPECT_TRUE(Logged("Preference d does not hold a number"));
}

TEST_F(CPlayerPrefsTest, WithTheSwitchOffValuesAreTheEnginesOwn) {
    // The switch is static and governs reads as well as writes; TearDown turns it on again for the
    // tests that follow.
    CPlayerPrefs::useSecure = false;
    CPlayerPrefs::SetInt("coins", 12);
    CPlayerPrefs::SetString("name", "abc");
    EXPECT_EQ(store->GetInt("coins"), 12);
    EXPECT_EQ(Raw("name"), "abc");
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 12);
    EXPECT_EQ(CPlayerPrefs::GetString("name"), "abc");
}

TEST_F(CPlayerPrefsTest, StoreOperationsPassThrough) {
    CPlayerPrefs::SetInt("a", 1);
    CPlayerPrefs::SetInt("b", 2);
    CPlayerPrefs::Save();
    // Two changes followed by one Save make one flush.
    EXPECT_EQ(store->SaveCount(), 1);
    CPlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(CPlayerPrefs::HasKey("a"));
    EXPECT_TRUE(CPlayerPrefs::HasKey("b"));
    CPlayerPrefs::DeleteAll();
    EXPECT_FALSE(CPlayerPrefs::HasKey("b"));
}

}  // namespace
