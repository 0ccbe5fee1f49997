#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DataService.h"
#include "data/GameLevel.h"

using namespace datatest;
using Strings = std::vector<std::string>;

namespace {

// The fixture: two levels a pack, level numbers running on from 1 across packs and groups.
class DataServiceQuery : public ::testing::Test {
  protected:
    Folders folders;
    DataService ds{kName};
};

std::string Unvowelled(const std::string& s) {
    // Marks U+064B..U+0652 are 0xD9 0x8B..0x92 in UTF-8; U+0670 is 0xD9 0xB0.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b == 0xD9 && i + 1 < s.size()) {
            auto n = static_cast<unsigned char>(s[i + 1]);
            if ((n >= 0x8B && n <= 0x92) || n == 0xB0) {
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace

TEST_F(DataServiceQuery, CampaignLevel) {
    EXPECT_EQ(ds.SelectwordCMD(1, 1, 1), "رفح");
    EXPECT_EQ(ds.SelectAnswers(1, 1, 1), (Strings{"حرف", "فرح", "حفر"}));
    EXPECT_EQ(ds.SelectValidWords(1, 1, 1), (Strings{"حَرَفَ", "فَرَح", "حَفَرَ"}));

    // Stored with blanks between the letters; the wheel is the same letters without them.
    EXPECT_EQ(ds.SelectwordCMD(1, 1, 2), "س ح ن");
    EXPECT_EQ(GameLevel::LettersOf(*ds.SelectwordCMD(1, 1, 2)), U"سحن");
    EXPECT_EQ(GameLevel::LettersOf("سحن"), U"سحن");
}

TEST_F(DataServiceQuery, AddressesWithoutRows) {
    struct Address {
        int world, pack, level;
    };
    // Level 3 lies in pack 2; world 2 starts at pack 18.
    for (Address a : {Address{1, 1, 3}, Address{1, 1, 0}, Address{2, 1, 1}, Address{4, 1, 1},
                      Address{1, 1, 99999}}) {
        SCOPED_TRACE(std::to_string(a.world) + "/" + std::to_string(a.pack) + "/" +
                     std::to_string(a.level));
        EXPECT_EQ(ds.SelectwordCMD(a.world, a.pack, a.level), std::nullopt);
        EXPECT_TRUE(ds.SelectAnswers(a.world, a.pack, a.level).empty());
        EXPECT_TRUE(ds.SelectValidWords(a.world, a.pack, a.level).empty());
    }
    EXPECT_EQ(ds.SelectwordCMD_RL(1027), std::nullopt);
    EXPECT_EQ(ds.SelectwordCMD_RL(-1), std::nullopt);
    EXPECT_EQ(ds.checRandomLength_RL(1027), 0);
    EXPECT_TRUE(ds.SelectAnswers_RL(1027).empty());
    EXPECT_TRUE(ds.SelectValidWords_RL(1027).empty());
}

TEST_F(DataServiceQuery, EveryGroupHasPlayableLevels) {
    struct Level {
        int world, pack, level;
        size_t wheel;
    };
    for (Level l :
         {Level{1, 17, 34, 3}, Level{2, 18, 35, 5}, Level{2, 143, 286, 5}, Level{3, 144, 287, 6}}) {
        SCOPED_TRACE(l.level);
        auto wheel = ds.SelectwordCMD(l.world, l.pack, l.level);
        ASSERT_TRUE(wheel.has_value());
        EXPECT_GE(GameLevel::LettersOf(*wheel).size(), l.wheel);
        Strings answers = ds.SelectAnswers(l.world, l.pack, l.level);
        Strings vowelled = ds.SelectValidWords(l.world, l.pack, l.level);
        ASSERT_EQ(answers.size(), vowelled.size());
        ASSERT_GE(answers.size(), 3u);
        for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(Unvowelled(vowelled[i]), answers[i]);
    }
}

TEST_F(DataServiceQuery, WordSets) {
    // The first set: its base word, the wheel's letters, and the anagrams it spells.
    EXPECT_EQ(ds.SelectwordCMD_RL(0), "حفر");
    EXPECT_EQ(ds.SelectAnswers_RL(0), (Strings{"حرف", "فرح", "حفر"}));
    EXPECT_EQ(ds.SelectValidWords_RL(0), (Strings{"حَرَفَ", "فَرَح", "حَفَرَ"}));
    EXPECT_EQ(ds.checRandomLength_RL(0), 3);

    // One set of each word length: first and last id of every range.
    const std::pair<int, size_t> ends[] = {{0, 3},   {15, 3},  {16, 4},  {185, 4}, {186, 5},
                                           {596, 5}, {597, 6}, {964, 6}, {965, 7}, {1026, 7}};
    for (auto [id, length] : ends) {
        SCOPED_TRACE(id);
        auto wheel = ds.SelectwordCMD_RL(id);
        ASSERT_TRUE(wheel.has_value());
        EXPECT_EQ(GameLevel::LettersOf(*wheel).size(), length);
        EXPECT_EQ(ds.checRandomLength_RL(id), static_cast<int>(ds.SelectAnswers_RL(id).size()));
        EXPECT_EQ(ds.SelectValidWords_RL(id).size(), ds.SelectAnswers_RL(id).size());
    }
    EXPECT_GT(ds.checRandomLength_RL(965), 8);  // more words than a round shows
}

TEST_F(DataServiceQuery, CorpusLookUp) {
    struct Case {
        const char* swiped;
        std::optional<std::string> spelling;  // as the corpus writes it; none: refused
        std::string vowelled = {};
    };
    const Case cases[] = {
        // Words in use, with their readings; a reviewed word and its regular forms, the shadda
        // stored before its vowel, as the synthesiser reads it.
        {"فرح", "فرح", "فَرَح"},
        {"جيد", "جيد", "جَي\u0651\u0650د"},
        {"الجيد", "الجيد", "الْجَي\u0651\u0650د"},
        {"وجيد", "وجيد", "وَجَي\u0651\u0650د"},
        // Forms people write (the frequent-word list), whether or not a reading is known.
        {"وحرف", "وحرف", "وَحَرَفَ"},
        {"بالحرف", "بالحرف"},
        {"حرفها", "حرفها"},
        // A bare alef finds the word's seat and shows it; ى is ي; marks and tatweel go.
        {"نأي", "نأي", "نَأْي"},
        {"ناي", "نأي", "نَأْي"},
        {"نَأْي", "نأي", "نَأْي"},
        {"اني", "أني", "أَنِيَ"},
        {"أنى", "أني", "أَنِيَ"},
        {"فَرَح", "فرح", "فَرَح"},
        {"فـرح", "فرح", "فَرَح"},
        // A seat the word lacks, or another seat, is a misspelling.
        {"آني", std::nullopt},
        {"إني", std::nullopt},
        // Words nobody writes: a spelling-list stem, a dictionary headword, a form the affix
        // rules make of a word that is not reviewed.
        {"حر", std::nullopt},
        {"ارع", std::nullopt},
        {"ارفع", std::nullopt},
        {"والفرح", std::nullopt},
        // Absent, non-words, affixes the rules do not allow, ة is not ه, a phrase, too long,
        // empty.
        {"قلم", std::nullopt},
        {"رفحو", std::nullopt},
        {"حرفكم", std::nullopt},
        {"فحرف", std::nullopt},
        {"حسنة", std::nullopt},
        {"الأشعة تحت", std::nullopt},
        {"كلمةطويلةجدا", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ds.SearchValueinCorpus(c.swiped), c.spelling) << c.swiped;
        const std::optional<DataService::CorpusWord> found = ds.FindCorpusWord(c.swiped);
        EXPECT_EQ(found ? found->vowelled : std::string(), c.vowelled) << c.swiped;
    }
}

TEST_F(DataServiceQuery, LevelLists) {
    // A level counts once however many answer rows it has.
    EXPECT_EQ(ds.Getnumlevels_db(1, 1), 2);
    EXPECT_EQ(ds.Get_level_number(1, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(ds.Get_level_number(1, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(ds.Get_Highest_level_value(1, 1), 2);
    EXPECT_EQ(ds.Get_Highest_level_value(1, 17), 34);
    EXPECT_EQ(ds.Get_Highest_level_value(2, 18), 36);
    EXPECT_EQ(ds.Get_Highest_level_value(3, 145), 290);

    for (auto [world, pack] : {std::pair{1, 18}, std::pair{2, 1}, std::pair{3, 999}}) {
        EXPECT_EQ(ds.Getnumlevels_db(world, pack), 0);
        EXPECT_TRUE(ds.Get_level_number(world, pack).empty());
        EXPECT_EQ(ds.Get_Highest_level_value(world, pack), 0);
    }
    EXPECT_EQ(ds.LastPack(1), 17);
    EXPECT_EQ(ds.LastPack(3), 145);
    EXPECT_EQ(ds.LastPack(4), 0);
}

TEST_F(DataServiceQuery, MeaningsAndCluesAreReadWhenWalked) {
    RecordQuery<DIC> meanings = ds.GetvalueByName("فرح");
    std::vector<DIC> first = meanings.ToVector();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].field1, "فرح");
    EXPECT_EQ(first[0].field2, "فَرَح");
    EXPECT_EQ(first[0].field3, "سُرُور");         // no label, no bare item beside vowelled ones
    EXPECT_EQ(meanings.ToVector().size(), 1u);  // a second walk runs the query again

    std::vector<hints> clue = ds.Gethintvalue("فرح").ToVector();
    ASSERT_EQ(clue.size(), 1u);
    EXPECT_EQ(clue[0].field2, "سُرُور");

    int walked = 0;
    for (const DIC& d : ds.GetvalueByName("قلم")) walked += static_cast<int>(d.field1.size()) + 1;
    EXPECT_EQ(walked, 0);
    EXPECT_TRUE(ds.Gethintvalue("فَرَح").ToVector().empty());
}
