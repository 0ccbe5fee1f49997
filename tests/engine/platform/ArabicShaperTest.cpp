/*
 * Compares the shaper's output with a table of words, checks that shaping its own output changes
 * nothing, and tests the UTF-8 helpers the table test leans on. Table inputs are UTF-32 in reading
 * order; they are encoded for the shaper and its answer is decoded again, so the comparison is by
 * code point.
 */
#include "engine/platform/ArabicShaper.h"

#include <gtest/gtest.h>

#include "engine/platform/Utf8.h"

namespace engine {
namespace {

struct ShapeCase {
    const char* what;
    std::u32string logical;
    // False drops the vowel marks: the same word gives four code points without them and nine with
    // them.
    bool showTashkeel;
    // True replaces the digits but keeps their left-to-right order: 2024 becomes U+0662 U+0660
    // U+0662 U+0664.
    bool useHinduNumbers;
    std::u32string display;
};

// Expected forms are the Unicode presentation forms, listed left to right as drawn.
const ShapeCase kCases[] = {
    {"isolated letter", U"ب", true, false, U"\uFE8F"},
    {"initial and final", U"بب", true, false, U"\uFE90\uFE91"},
    {"initial, medial, final", U"ببب", true, false, U"\uFE90\uFE92\uFE91"},
    {"lam-alef alone", U"لا", true, false, U"\uFEFB"},
    {"lam-alef final", U"سلام", true, false, U"\uFEE1\uFEFC\uFEB3"},
    {"alef breaks the join", U"باب", true, false, U"\uFE8F\uFE8E\uFE91"},
    {"dal and ra join on one side only", U"دار", true, false, U"\uFEAD\uFE8D\uFEA9"},
    {"non-joiners stay isolated", U"وزذ", true, false, U"\uFEAB\uFEAF\uFEED"},
    {"non-joiner then joiner", U"رسم", true, false, U"\uFEE2\uFEB3\uFEAD"},
    {"shadda and tanween dropped", U"مُحَمَّدٌ", false, false, U"\uFEAA\uFEE4\uFEA4\uFEE3"},
    {"shadda and tanween kept after their letters", U"مُحَمَّدٌ", true, false,
     U"\uFEAA\u064C\uFEE4\u064E\u0651\uFEA4\u064E\uFEE3\u064F"},
    {"western digits keep their order", U"عام 2024", true, false, U"2024 \uFEE1\uFE8E\uFECB"},
    {"arabic-indic digits", U"عام 2024", true, true,
     U"\u0662\u0660\u0662\u0664 \uFEE1\uFE8E\uFECB"},
    {"words in reverse order", U"كتب قلم", true, false, U"\uFEE2\uFEE0\uFED7 \uFE90\uFE98\uFEDB"},
    {"a sign stays before its number", U"عام -5 و +1.5", true, false,
     U"+1.5 \uFEED -5 \uFEE1\uFE8E\uFECB"},
    {"with arabic-indic digits", U"عام \u22124", true, true, U"\u2212\u0664 \uFEE1\uFE8E\uFECB"},
    {"a dash between words is no sign", U"عام - 5", true, false, U"5 - \uFEE1\uFE8E\uFECB"},
    {"a negative number alone", U"-12", true, false, U"-12"},
    {"latin untouched", U"abc 12", true, false, U"abc 12"},
    {"lines shaped one by one", U"بب\nلا", true, false, U"\uFE90\uFE91\n\uFEFB"},
    {"empty", U"", true, false, U""},
};

TEST(ArabicShaper, ShapesTheTableOfWords) {
    for (const ShapeCase& c : kCases) {
        const std::string out =
            ArabicShaper::shape(Utf8::Encode(c.logical), c.showTashkeel, c.useHinduNumbers);
        EXPECT_EQ(Utf8::Decode(out), c.display) << c.what << ": got " << out;
    }
}

// Shaping puts letters in drawing order, so a second pass that did not recognise its own output
// would turn the words round again.
TEST(ArabicShaper, LeavesShapedTextAlone) {
    for (const char* word : {"سلام", "مُحَمَّدٌ", "كتب قلم", "عام 2024"}) {
        const std::string once = ArabicShaper::shape(word, true, false);
        EXPECT_TRUE(ArabicShaper::IsShaped(once)) << word;
        EXPECT_EQ(ArabicShaper::shape(once, true, false), once) << word;
        EXPECT_FALSE(ArabicShaper::IsShaped(std::string_view(word))) << word;
    }
}

TEST(Utf8, RoundTripsAndCountsCodePoints) {
    // Characters of one, two, two and four bytes: nine bytes in all, of which Length must make 4.
    const std::string text = "a\u00e9\u0628\U0001F600";
    EXPECT_EQ(Utf8::Decode(text), U"a\u00e9\u0628\U0001F600");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_EQ(Utf8::Length(text), 4u);
    // 0xFF can never start a character and 0xD8 opens a two-byte one that the string does not
    // finish, so each becomes one U+FFFD. The literal is split because the letter a would
    // otherwise be read as part of the hex escape.
    EXPECT_EQ(Utf8::Decode("\xff"
                           "a\xd8"),
              U"\uFFFDa\uFFFD");
}

}  // namespace
}  // namespace engine
