/*
 * Table-driven checks of how Arabic words are compared when a player swipes them. Folding drops
 * differences a player may ignore, matching a swipe against a word is stricter and works in one
 * direction, and the swipe key is what tells whether two words would clash in a level. The tests
 * walk rows of cases and print the words of a failing row.
 */
#include <gtest/gtest.h>

#include "data/WordFold.h"

namespace {

TEST(WordFold, FoldsSeatsMaqsuraMarksAndTatweelOnly) {
    struct Case {
        const char* word;
        const char* folded;
    };
    // Alef seats and wasla become a bare alef, and ى becomes ي, but ؤ, ئ, ء and ة stay: أمة and
    // أمه fold to امة and امه, still two words.
    const Case cases[] = {
        {"أكل", "اكل"},     {"إلى", "الي"},   {"آمن", "امن"},   {"ٱلله", "الله"},
        {"مسألة", "مسالة"}, {"هدى", "هدي"},   {"كَتَبَ", "كتب"},   {"مـدرسـة", "مدرسة"},
        {"شَدَّ", "شد"},       {"كتابٌ", "كتاب"}, {"سؤال", "سؤال"}, {"شيئ", "شيئ"},
        {"أمة", "امة"},     {"أمه", "امه"},   {"ء", "ء"},       {"", ""},
        {"abc", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordFold::Fold(std::string_view(c.word)), c.folded) << c.word;
}

TEST(WordFold, SwipeSpellsAWordWithABareAlefForItsSeatButNoSeatItLacks) {
    struct Case {
        const char* swiped;
        const char* word;
        bool spells;
    };
    // Comparing two folds would not do here: نأر and نار both fold to نار, yet the swipe نأر is
    // refused, because the word has no seat there.
    const Case cases[] = {
        {"نار", "نار", true},   {"امر", "أمر", true},    {"الي", "إلى", true},
        {"امن", "آمن", true},   {"على", "علي", true},    {"علي", "على", true},
        {"نأر", "نار", false},  {"فعلأ", "فعلا", false}, {"عفأ", "عفا", false},
        {"تبأ", "تبا", false},  {"إمر", "أمر", false},   {"آمر", "أمر", false},
        {"كَتَبَ", "كتب", true},   {"كتب", "كَتَبَ", true},    {"كتب", "كتبت", false},
        {"كتبت", "كتب", false}, {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordFold::Spells(engine::Utf8::Decode(c.swiped), engine::Utf8::Decode(c.word)),
                  c.spells)
            << c.swiped << " / " << c.word;
    }
}

// Two answers of a level never share this key: a final ة reads as ه, nowhere else.
TEST(WordFold, SwipeKeyReadsAFinalTaMarbutaAsHa) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // A ة that opens the word is kept, so ةمل and همل differ.
    const Case cases[] = {
        {"أمة", "امه", true},  {"حِرْفَة", "حرفه", true}, {"مدرسة", "مدرسه", true},
        {"ةمل", "همل", false}, {"أمة", "أمم", false},  {"على", "علي", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordFold::SwipeKey(engine::Utf8::Decode(c.a)) ==
                      WordFold::SwipeKey(engine::Utf8::Decode(c.b)),
                  c.same)
            << c.a << " / " << c.b;
    }
}

}  // namespace
