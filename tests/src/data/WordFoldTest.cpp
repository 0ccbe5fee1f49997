/*
 * Runs a table of words through WordFold::Fold: alef forms become bare alef, alef maqsura becomes
 * yeh, marks and tatweel vanish, while hamza on waw or yeh, ta marbuta and Latin letters stay.
 */
#include <gtest/gtest.h>

#include "data/WordFold.h"

namespace {

TEST(WordFold, FoldsSeatsMaqsuraMarksAndTatweelOnly) {
    struct Case {
        const char* word;
        const char* folded;
    };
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

}  // namespace
