#include "progress/Prefs.h"

#include <set>

#include "PrefsFixture.h"
#include "progress/CryptoPlayerPrefsX.h"
#include "progress/PrefCatalog.h"
#include "progress/PrefKeys.h"
#include "progress/RadioGroup.h"

namespace {

using PrefsTest = PrefsFixture;
namespace C = PrefCatalog;

TEST_F(PrefsTest, FreshStoreReadsTheDefaults) {
    EXPECT_EQ(Prefs::extraTarget(), 5);
    EXPECT_EQ(Prefs::currentSubWorldName(), "Hamberger");
    EXPECT_EQ(Prefs::currentWorld(), 0);
    EXPECT_EQ(Prefs::unlockedLevel(), 0);
    EXPECT_TRUE(C::GetBool(C::music_enabled));
    EXPECT_TRUE(C::GetBool(C::sound_enabled));
    EXPECT_FALSE(C::GetBool(C::rate_game));
    EXPECT_EQ(C::GetInt(C::coins), 10);
    EXPECT_EQ(C::GetString(C::CoinInitialTime), "");
    EXPECT_TRUE(Prefs::GetPanWordIndexes(0, 2, 14).empty());
    EXPECT_TRUE(Prefs::GetExtraWords(1, 20, 311).empty());
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 3), 0);
    EXPECT_TRUE(store->All().empty()) << "reads never write";
}

TEST_F(PrefsTest, CatalogueNamesAreUniqueAndEachKeyUsesItsLayer) {
    std::set<std::pair<std::string_view, bool>> names;
    for (const PrefKey& k : C::all) {
        EXPECT_TRUE(names.insert({k.name, k.composite}).second) << k.name;
        if (k.composite) continue;
        if (k.type == PrefType::Int) {
            C::SetInt(k, 321);
            EXPECT_EQ(C::GetInt(k), 321) << k.name;
            EXPECT_EQ(store->GetInt(k.name, -1), k.layer == PrefLayer::Plain ? 321 : -1) << k.name;
        } else if (k.type == PrefType::String) {
            C::SetString(k, "v");
            EXPECT_EQ(C::GetString(k), "v") << k.name;
            EXPECT_EQ(store->GetString(k.name) == "v", k.layer == PrefLayer::Plain) << k.name;
        }
    }
    EXPECT_EQ(PrefKeys::CURRENCY, C::coins.name);
    EXPECT_EQ(PrefKeys::CURRENT_LEVEL, C::current_level.name);
}

TEST_F(PrefsTest, AccessorsUseTheirEncipheredKeys) {
    const std::pair<void (*)(int), const char*> setters[] = {
        {&Prefs::currentWorld, "current_world"},
        {&Prefs::currentSubWorld, "current_sub_world"},
        {&Prefs::currentLevel, "current_level"},
        {&Prefs::unlockedWorld, "unlocked_world"},
        {&Prefs::unlockedSubWorld, "unlocked_sub_world"},
        {&Prefs::unlockedLevel, "unlocked_level"},
        {&Prefs::extraProgress, "extra_progress"},
        {&Prefs::extraTarget, "extra_target"},
        {&Prefs::totalExtraAdded, "total_extra_added"},
    };
    int value = 7340000;
    for (auto [set, key] : setters) {
        set(++value);
        EXPECT_EQ(CPlayerPrefs::GetInt(key), value) << key;
        EXPECT_EQ(Raw(key).find(std::to_string(value)), std::string::npos) << key;
    }
    EXPECT_EQ(Prefs::currentLevel(), 7340003);
    Prefs::currentSubWorldName("حديقة");
    EXPECT_EQ(CPlayerPrefs::GetString("current_subworld_name"), "حديقة");
}

TEST_F(PrefsTest, ListAccessorsUseTheCompositeKeys) {
    Prefs::SetPanWordIndexes(0, 2, 14, {2, 0, 1});
    EXPECT_EQ(CryptoPlayerPrefsX::GetIntArray("pan_word_indexes_0_2_14"),
              (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Prefs::GetPanWordIndexes(0, 2, 14), (std::vector<int>{2, 0, 1}));
    Prefs::SetExtraWords(1, 20, 311, {"كتب"});
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("extra_words_1_20_311"),
              std::vector<std::string>{"كتب"});
    Prefs::SetExtraWords_RL(742, {"قلم", "باب"});
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("extra_words__742"),
              (std::vector<std::string>{"قلم", "باب"}));
    EXPECT_EQ(Prefs::GetExtraWords_RL(742), (std::vector<std::string>{"قلم", "باب"}));
    EXPECT_TRUE(Prefs::GetExtraWords(1, 20, 312).empty());
    EXPECT_EQ(C::Key(C::level_progress, 0), "level_progress0");
    EXPECT_EQ(C::Key(C::numof_enter_scene_, "Home"), "numof_enter_scene_Home");
    EXPECT_EQ(C::Key(C::DailyChallenge, 3), "Daily3");
}

TEST_F(PrefsTest, AddToNumHintCountsAsAPlainInteger) {
    Prefs::AddToNumHint(0, 3, 57);
    EXPECT_EQ(store->GetInt("numhint_used_0_3_57", -1), 1);
    Prefs::AddToNumHint(0, 3, 57);
    EXPECT_EQ(Prefs::GetNumHint(0, 3, 57), 2);
    EXPECT_EQ(Prefs::GetNumHint(0, 3, 58), 0);
}

TEST_F(PrefsTest, RadioGroupRestoresAndSavesItsChoice) {
    std::vector<bool> shown(3);
    RadioGroup group;
    for (size_t i = 0; i < shown.size(); ++i)
        group.highlights.push_back([&shown, i](bool s) { shown[i] = s; });
    group.preferenceKey = "difficulty_choice";
    group.Start();
    EXPECT_EQ(group.GetSelectedIndex(), 0);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    group.OnItemClick(2);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(CPlayerPrefs::HasKey("difficulty_choice")) << "stored only when saved";
    group.SaveChanged();
    EXPECT_EQ(CPlayerPrefs::GetInt("difficulty_choice"), 2);

    RadioGroup again;
    again.preferenceKey = "difficulty_choice";
    again.Start();
    EXPECT_EQ(again.GetSelectedIndex(), 2);
}

}  // namespace
