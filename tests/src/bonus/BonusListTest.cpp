/*
 * Checks that BonusList compares words by their folded letters, keeps the first spelling and the
 * order of arrival, and never lists an empty word.
 */
#include <gtest/gtest.h>

#include "bonus/BonusList.h"
#include "engine/platform/Utf8.h"

namespace {

std::u32string W(std::string_view utf8) {
    return engine::Utf8::Decode(utf8);
}

// Words are one word when their folded letters are; ة and ه, or و and ؤ, still tell words apart.
TEST(BonusListTest, AWordIsListedOnceInWhicheverSpellingCameFirst) {
    struct Case {
        const char* listed;
        const char* swiped;
        bool isNew;
    };
    const Case cases[] = {
        {"رمان", "رمأن", false}, {"أكل", "اكل", false},    {"إلى", "الي", false},
        {"سأل", "سال", false},   {"مسألة", "مسأله", true}, {"سؤال", "سوال", true},
        {"كتب", "كتب", false},   {"كتب", "كتاب", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swiped);
        BonusList list;
        ASSERT_TRUE(list.Add(W(c.listed)));
        EXPECT_EQ(list.Contains(W(c.swiped)), !c.isNew);
        EXPECT_EQ(list.Add(W(c.swiped)), c.isNew);
        // Holds in both outcomes: a repeat leaves the first spelling untouched, and a new word
        // goes in behind it.
        EXPECT_EQ(list.words().front(), W(c.listed));
        EXPECT_EQ(list.size(), c.isNew ? 2u : 1u);
    }
}

TEST(BonusListTest, RestoreKeepsOrderAndDropsRepeatsAndEmptyWords) {
    BonusList list;
    list.Add(W("قلم"));
    // Six entries leave three: the empty one goes, and the fourth and fifth fold to the first and
    // third, which keep their spelling and place.
    list.Restore({W("نام"), W(""), W("رمان"), W("نأم"), W("رمأن"), W("كتب")});
    EXPECT_EQ(list.words(), (std::vector<std::u32string>{W("نام"), W("رمان"), W("كتب")}));
    EXPECT_FALSE(list.Contains(W("قلم"))) << "a restore replaces what was listed";
    EXPECT_FALSE(list.Add(W("")));
}

}  // namespace
