/*
 * Tests the stored settings at three levels: the typed accessors in Prefs, the catalogue that
 * gives each key its type, default, range and layer, and the stores below. A value is usually
 * written at one level and read at another, which shows under which key and in which form it is
 * kept. Reads also check ranges and letter orders, and fall back when a stored value does not fit.
 */
#include "common/Prefs.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "../common/PrefsFixture.h"
#include "common/CryptoPlayerPrefsX.h"
#include "common/PrefCatalog.h"
#include "common/PrefKeys.h"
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
    // Falling back to a default for a missing key must not store that default.
    EXPECT_TRUE(store->All().empty()) << "reads never write";
}

TEST_F(PrefsTest, CatalogueNamesAreUniqueAndEachKeyUsesItsLayer) {
    std::set<std::pair<std::string_view, bool>> names;
    for (const PrefKey& k : C::all) {
        // The composite flag is part of the identity, so a plain key and the stem of a composite
        // key may share a name.
        EXPECT_TRUE(names.insert({k.name, k.composite}).second) << k.name;
        // A composite key needs a suffix before it names an entry, so there is nothing to
        // round-trip here.
        if (k.composite) continue;
        if (k.type == PrefType::Int) {
            // A fixed 321 would read back as the default for a key with a narrow range. For the
            // worlds, 0 .. 2, it becomes 2.
            const int v = std::clamp(321, k.minValue, k.maxValue);  // a value the key may hold
            C::SetInt(k, v);
            EXPECT_EQ(C::GetInt(k), v) << k.name;
            // Read straight from the store: a plain key shows its number under its own name, a key
            // of another layer shows nothing there, hence -1.
            EXPECT_EQ(store->GetInt(k.name, -1), k.layer == PrefLayer::Plain ? v : -1) << k.name;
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
    // Distinct values each key may hold (worlds are 0 .. 2).
    const std::tuple<void (*)(int), const char*, int> setters[] = {
        {&Prefs::currentWorld, "current_world", 2},
        {&Prefs::currentSubWorld, "current_sub_world", 7341},
        {&Prefs::currentLevel, "current_level", 734003},
        {&Prefs::unlockedWorld, "unlocked_world", 1},
        {&Prefs::unlockedSubWorld, "unlocked_sub_world", 7342},
        {&Prefs::unlockedLevel, "unlocked_level", 734004},
        {&Prefs::extraProgress, "extra_progress", 7340005},
        {&Prefs::extraTarget, "extra_target", 7340006},
        {&Prefs::totalExtraAdded, "total_extra_added", 7340007},
    };
    for (auto [set, key, value] : setters) {
        set(value);
        // Read by the literal key, so a setter wired to its neighbour's key fails here. The values
        // differ from one another for the same reason.
        EXPECT_EQ(CPlayerPrefs::GetInt(key), value) << key;
        if (value > 9) {  // one digit may turn up in any cipher text
            EXPECT_EQ(Raw(key).find(std::to_string(value)), std::string::npos) << key;
        }
    }
    EXPECT_EQ(Prefs::currentLevel(), 734003);
    Prefs::currentSubWorldName("حديقة");
    EXPECT_EQ(CPlayerPrefs::GetString("current_subworld_name"), "حديقة");
}

// A forged or replayed value never reaches the game: out of its range it reads as the default,
// which replaces it in the store, with a warning.
TEST_F(PrefsTest, StoredValuesOutOfTheirRangeReadAsTheDefault) {
    struct Case {
        const PrefKey& key;
        int stored, read;
    };
    // The values sit at or beyond the edges: 2 is the last world and 3 is refused, coins fall back
    // to 10 and not to 0, and extra_target refuses even 0. Values in range come back unchanged.
    const Case cases[] = {
        {C::current_world, 3, 0},
        {C::current_world, -1, 0},
        {C::current_world, 2, 2},
        {C::current_level, -5, 0},
        {C::current_level, 2147483647, 0},
        {C::unlocked_sub_world, 10000, 0},
        {C::coins, -1, 10},
        {C::coins, 250, 250},
        {C::extra_target, 0, 5},
        {C::total_extra_added, -2, 0},
        {C::levelsPlayed, -1, 0},
        {C::HighSub, 143, 143},
    };
    for (const auto& c : cases) {
        engine::Log::Clear();
        // Written below the catalogue but in the layer it reads this key from, so the value
        // arrives there unchecked.
        if (c.key.layer == PrefLayer::Plain)
            store->SetInt(c.key.name, c.stored);
        else
            CPlayerPrefs::SetInt(c.key.name, c.stored);
        EXPECT_EQ(C::GetInt(c.key), c.read) << c.key.name << " " << c.stored;
        const bool bad = c.read != c.stored;
        // The warning has to appear for refused values and stay away for accepted ones.
        EXPECT_EQ(engine::Log::Contains("Preference " + std::string(c.key.name) + " holds"), bad)
            << c.key.name;
        engine::Log::Clear();
        // The first read put the default in the store, so this one finds a valid value and has
        // nothing to report.
        EXPECT_EQ(C::GetInt(c.key), c.read);
        EXPECT_FALSE(engine::Log::Contains("holds")) << "replaced, so reported once";
    }
    // Hint counts are kept in the plain store under a composite key, and a negative one reads as
    // 0.
    store->SetInt("numhint_used_0_0_1", -3);
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 1), 0);
}

// A stored letter order is used only when it is a permutation of the wheel's letters.
TEST_F(PrefsTest, LetterOrdersThatAreNoPermutationOfTheWheelAreRefused) {
    // For a wheel of three letters: one valid order, then a wrong length, an entry too large, a
    // negative entry, a repeated entry, and lists one too short and one too long.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{2, 0, 1}, true},  {{7}, false},    {{99, 0, 1}, false},   {{-1, 0, 1}, false},
        {{0, 0, 1}, false}, {{0, 1}, false}, {{0, 1, 2, 3}, false},
    };
    for (const auto& [order, valid] : cases) {
        engine::Log::Clear();
        Prefs::SetPanWordIndexes(0, 0, 1, order);
        // A refused order comes back empty, which a caller sees in the same way as no stored
        // order.
        EXPECT_EQ(Prefs::GetLetterOrder(0, 0, 1, 3), valid ? order : std::vector<int>{});
        EXPECT_EQ(engine::Log::Contains("pan_word_indexes_0_0_1 is not an order"), !valid);
    }
    store->DeleteKey("pan_word_indexes_0_0_1");
    engine::Log::Clear();
    EXPECT_TRUE(Prefs::GetLetterOrder(0, 0, 1, 3).empty());
    EXPECT_FALSE(engine::Log::Contains("not an order")) << "nothing stored is no error";
}

TEST_F(PrefsTest, ListAccessorsUseTheCompositeKeys) {
    Prefs::SetPanWordIndexes(0, 2, 14, {2, 0, 1});
    EXPECT_EQ(CryptoPlayerPrefsX::GetIntArray("pan_word_indexes_0_2_14"),
              (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Prefs::GetPanWordIndexes(0, 2, 14), (std::vector<int>{2, 0, 1}));
    Prefs::SetExtraWords(1, 20, 311, {"كتب"});
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("extra_words_1_20_311"),
              std::vector<std::string>{"كتب"});
    // These lists are keyed by a single number after a double underscore, which keeps them apart
    // from the three-part keys above.
    Prefs::SetExtraWords_RL(742, {"قلم", "باب"});
    EXPECT_EQ(CryptoPlayerPrefsX::GetStringArray("extra_words__742"),
              (std::vector<std::string>{"قلم", "باب"}));
    EXPECT_EQ(Prefs::GetExtraWords_RL(742), (std::vector<std::string>{"قلم", "باب"}));
    EXPECT_TRUE(Prefs::GetExtraWords(1, 20, 312).empty());
    // The suffix is joined without a separator. The underscore in the second key belongs to its
    // name, and the other two have none.
    EXPECT_EQ(C::Key(C::level_progress, 0), "level_progress0");
    EXPECT_EQ(C::Key(C::numof_enter_scene_, "Home"), "numof_enter_scene_Home");
    EXPECT_EQ(C::Key(C::DailyChallenge, 3), "Daily3");
}

TEST_F(PrefsTest, AddToNumHintCountsAsAPlainInteger) {
    Prefs::AddToNumHint(0, 3, 57);
    // A missing count starts from 0, so the first call stores 1. The fallback of -1 would show if
    // the entry were not in the plain store.
    EXPECT_EQ(store->GetInt("numhint_used_0_3_57", -1), 1);
    Prefs::AddToNumHint(0, 3, 57);
    EXPECT_EQ(Prefs::GetNumHint(0, 3, 57), 2);
    EXPECT_EQ(Prefs::GetNumHint(0, 3, 58), 0);
}

TEST_F(PrefsTest, RadioGroupRestoresAndSavesItsChoice) {
    // Declared before the group, whose callbacks refer to it and write to it.
    std::vector<bool> shown(3);
    RadioGroup group;
    for (size_t i = 0; i < shown.size(); ++i)
        group.highlights.push_back([&shown, i](bool s) { shown[i] = s; });
    group.preferenceKey = "difficulty_choice";
    group.Start();
    // With no saved choice the first item is selected.
    EXPECT_EQ(group.GetSelectedIndex(), 0);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    // A click moves the highlight and the selection in memory; the store changes only with
    // SaveChanged.
    group.OnItemClick(2);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(CPlayerPrefs::HasKey("difficulty_choice")) << "stored only when saved";
    group.SaveChanged();
    EXPECT_EQ(CPlayerPrefs::GetInt("difficulty_choice"), 2);

    // A second group with the same key reads the saved choice, and restores it without having any
    // highlights.
    RadioGroup again;
    again.preferenceKey = "difficulty_choice";
    again.Start();
    EXPECT_EQ(again.GetSelectedIndex(), 2);
}

}  // namespace
