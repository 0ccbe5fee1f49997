#include "LevelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "ContentRules.h"
#include "Editorial.h"
#include "Speller.h"
#include "Text.h"
#include "UsageEvidence.h"

namespace {

const std::string kFixtures = HARF_TEST_FIXTURES;

// The fixture's vocabulary, as the fixture database is built from it.
struct Vocabulary {
    Speller speller{kFixtures + "/spelling.aff", kFixtures + "/spelling.dic"};
    UsageEvidence evidence = UsageEvidence::FromWordList(kFixtures + "/frequency.txt");
    Editorial editorial = Editorial::FromFiles(
        {kFixtures + "/editorial.tsv"}, kFixtures + "/../../tools/levelgen/data/blocklist.txt");
    Lexicon lexicon =
        Lexicon::Build({kFixtures + "/thesaurus.dat", &evidence, &speller, &editorial});
};

BuildOptions FixtureOptions() {
    BuildOptions o;
    o.levelsPerPack = 2;
    o.group3Packs = 2;
    o.reuseWheels = true;
    o.unreviewedAnswers = true;
    return o;
}

std::u32string Sorted(const std::string& letters) {
    std::u32string s;
    for (char32_t c : text::Decode(letters))
        if (c != U' ') s += c;
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace

// Every level and set is its base word's letters, the base word comes first and is the
// longest, and a set holds a word of its length.
TEST(LevelBuilder, EveryRoundIsBuiltAroundItsBaseWord) {
    Vocabulary v;
    const LevelContent content = BuildLevels(v.lexicon, FixtureOptions());
    ASSERT_FALSE(content.levels.empty());
    std::map<int, std::vector<const LevelRow*>> levels;
    for (const LevelRow& r : content.levels) levels[r.level].push_back(&r);
    for (const auto& [number, rows] : levels) {
        SCOPED_TRACE(number);
        EXPECT_EQ(rows.front()->answer, rows.front()->base);
        EXPECT_EQ(Sorted(rows.front()->wheel), Sorted(rows.front()->base));
        for (const LevelRow* r : rows)
            EXPECT_LE(text::Decode(r->answer).size(), text::Decode(r->base).size());
    }
    std::map<int, std::vector<const SetRow*>> sets;
    for (const SetRow& r : content.sets) sets[r.id].push_back(&r);
    EXPECT_EQ(sets.size(), 1027u);
    for (const auto& [id, rows] : sets) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Sorted(rows.front()->wheel), Sorted(rows.front()->word));
        EXPECT_EQ(text::Decode(rows.front()->word).size(),
                  static_cast<size_t>(rows.front()->length));
    }
}

// A level holds a word of each shorter length its wheel spells: the fixture's اجتماع spells
// words of 3, 4 and 5 letters, and جماعات of its own 6.
TEST(LevelBuilder, ALevelHoldsEveryLengthItsWheelSpells) {
    Vocabulary v;
    const LevelContent content = BuildLevels(v.lexicon, FixtureOptions());
    std::map<int, std::set<size_t>> lengths;
    std::map<int, std::string> base;
    for (const LevelRow& r : content.levels) {
        lengths[r.level].insert(text::Decode(r.answer).size());
        base[r.level] = r.base;
    }
    int seen = 0;
    for (const auto& [number, b] : base) {
        if (b != "اجتماع") continue;
        ++seen;
        EXPECT_EQ(lengths[number], (std::set<size_t>{3, 4, 5, 6})) << number;
    }
    EXPECT_GT(seen, 0);
}

// Without the fixture's leave to repeat itself, a vocabulary too small for the campaign is an
// error that names the group it cannot fill.
TEST(LevelBuilder, TooFewWordsIsAnError) {
    Vocabulary v;
    BuildOptions o = FixtureOptions();
    o.reuseWheels = false;
    try {
        BuildLevels(v.lexicon, o);
        FAIL() << "built";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("levels of group"), std::string::npos) << e.what();
    }
}
