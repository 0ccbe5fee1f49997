#include <gtest/gtest.h>

#include "engine/platform/ArabicMarks.h"

namespace {

// The synthesiser reads a vowel written before its shadda as a syllable of its own (حِدَّة as
// "H'id:t"); with the shadda first it reads the doubled letter.
TEST(ArabicMarks, ShaddaGoesBeforeTheVowelsOfItsLetter) {
    struct Case {
        const char* text;
        const char* spoken;
    };
    const Case cases[] = {
        {"ح\u0650د\u064E\u0651ة", "ح\u0650د\u0651\u064Eة"},  // حِدَّة, fatha then shadda
        {"أ\u064Eو\u064E\u0651ل", "أ\u064Eو\u0651\u064Eل"},  // أَوَّل
        {"ح\u0650د\u0651\u064Eة", "ح\u0650د\u0651\u064Eة"},  // already in order
        {"م\u064F\u0651\u064C", "م\u0651\u064F\u064C"},      // two marks before it
        {"ع\u064E\u0644\u064E\u0651\u0649", "ع\u064E\u0644\u0651\u064E\u0649"},  // عَلَّى
        {"\u0651\u064Eب", "\u0651\u064Eب"},                                      // no letter before
        {"كتب", "كتب"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ShaddaBeforeVowel(std::string_view(c.text)), c.spoken) << c.text;
}

}  // namespace
