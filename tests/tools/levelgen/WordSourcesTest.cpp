#include "WordSources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Text.h"

namespace {

LexiconWord Noun(std::u32string plain, std::u32string vowelled) {
    LexiconWord w;
    w.plain = std::move(plain);
    w.vowelled = std::move(vowelled);
    w.pos = vowelling::Pos::Noun;
    return w;
}

std::u32string ReadingOf(const std::vector<std::pair<std::u32string, std::u32string>>& forms,
                         const std::u32string& form) {
    for (const auto& [f, reading] : forms) {
        if (f == form) return reading;
    }
    return U"(missing)";
}

// A word, one of its forms and the reading that form must have.
struct ReadingCase {
    LexiconWord word;
    std::u32string form, reading;
};

void ExpectReading(const ReadingCase& c,
                   const std::vector<std::pair<std::u32string, std::u32string>>& forms) {
    EXPECT_EQ(text::Encode(ReadingOf(forms, c.form)), text::Encode(c.reading))
        << text::Encode(c.form);
}

// Where the ة stands after a long alef, its ending brings no fatha of its own: a mark on the
// alef is misread by the synthesiser and shown to no one right.
TEST(WordSources, FeminineEndingsJoinTheReadingBeforeTheTaMarbuta) {
    const ReadingCase cases[] = {
        {Noun(U"قناة", U"قَنَاة"), U"قناتي", U"قَنَاتِي"},
        {Noun(U"قناة", U"قَنَاة"), U"قناتان", U"قَنَاتَانِ"},
        {Noun(U"مدرسة", U"مَدْرَسَة"), U"مدرستي", U"مَدْرَسَتِي"},
        {Noun(U"مدرسة", U"مَدْرَسَة"), U"مدرستان", U"مَدْرَسَتَانِ"},
    };
    for (const ReadingCase& c : cases) {
        const auto forms = word_sources::RegularForms(c.word, true);
        ExpectReading(c, forms);
        for (const auto& [form, reading] : forms)
            EXPECT_EQ(reading.find(U"\u0627\u064E"), std::u32string::npos) << text::Encode(form);
    }
}

// After ب، ل or ك a noun is genitive: its pronoun follows a kasra, and the هـ pronouns take a
// kasra too; after و or ف it keeps the nominative.
TEST(WordSources, APronounAfterAPrepositionFollowsTheGenitive) {
    const ReadingCase cases[] = {
        {Noun(U"بيت", U"بَيْت"), U"ببيته", U"بِبَيْتِهِ"},
        {Noun(U"بيت", U"بَيْت"), U"لبيتهم", U"لِبَيْتِهِمْ"},
        {Noun(U"بيت", U"بَيْت"), U"كبيتك", U"كَبَيْتِكَ"},
        {Noun(U"شجرة", U"شَجَرَة"), U"بشجرتها", U"بِشَجَرَتِهَا"},
        {Noun(U"بيت", U"بَيْت"), U"وبيته", U"وَبَيْتُهُ"},
        {Noun(U"بيت", U"بَيْت"), U"بيتنا", U"بَيْتُنَا"},
    };
    for (const ReadingCase& c : cases) ExpectReading(c, word_sources::RegularForms(c.word, true));
}

}  // namespace
