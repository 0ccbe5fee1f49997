/*
 * Checks the driver's preference commands against the fixture's store. Typed values pass through
 * CPlayerPrefs, which enciphers them, while "plain" puts a bare integer in the store; Show
 * deciphers and List gives what is stored.
 */
#include "driver/PrefsCommands.h"

#include "../common/PrefsFixture.h"

namespace {

using PrefsCommandsTest = PrefsFixture;
using Args = std::vector<std::string>;

TEST_F(PrefsCommandsTest, SetWritesThroughTheLayerAndShowDeciphers) {
    PrefsCommands::Set({"coins", "int", "250"});
    // The words after the type are joined with one space, so a value may hold several arguments.
    PrefsCommands::Set({"current_subworld_name", "string", "حديقة", "الكلمات"});
    PrefsCommands::Set({"RandomLevels", "plain", "1"});
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 250);
    EXPECT_EQ(CPlayerPrefs::GetString("current_subworld_name"), "حديقة الكلمات");
    EXPECT_EQ(store->GetInt("RandomLevels"), 1);
    EXPECT_EQ(store->SaveCount(), 3) << "each set is saved for the next run of the game";

    EXPECT_EQ(PrefsCommands::Show({"coins"}), (nlohmann::json{{"key", "coins"}, {"value", "250"}}));
    EXPECT_EQ(PrefsCommands::Show({"absent"})["error"], "no such key");
    // The key exists, but its plain integer was never enciphered, hence a different error from
    // that of an absent key.
    EXPECT_EQ(PrefsCommands::Show({"RandomLevels"})["error"], "does not decipher");

    const auto all = PrefsCommands::List({})["prefs"];
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all["RandomLevels"], 1);
    EXPECT_EQ(all["coins"], store->GetString("coins")) << "the raw stored text";
}

TEST_F(PrefsCommandsTest, BadArgumentsAreRefusedAndChangeNothing) {
    // "12x" fails on its trailing letter, and 99999999999 is past the 32-bit limit of 2147483647.
    const Args bad[] = {{},
                        {"coins"},
                        {"coins", "int"},
                        {"coins", "int", "12x"},
                        {"coins", "plain", ""},
                        {"coins", "float", "1.5"},
                        {"coins", "int", "99999999999"}};
    for (const Args& args : bad) EXPECT_THROW(PrefsCommands::Set(args), PrefsCommands::BadInput);
    EXPECT_THROW(PrefsCommands::Show({}), PrefsCommands::BadInput);
    EXPECT_THROW(PrefsCommands::List({"x"}), PrefsCommands::BadInput);
    // Checked after every refusal: one partial write by any row would show here.
    EXPECT_TRUE(store->All().empty());
}

}  // namespace
