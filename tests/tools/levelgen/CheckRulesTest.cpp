/*
 * Feeds small made-up campaigns and word sets to the rules of CheckRules and compares what each
 * one reports. Make turns Specs into the rows and groups that the rules read, a rule adds its
 * findings to a Report, and Expect checks the two counts and one message. Most tests are tables of
 * such cases, named through SCOPED_TRACE. Several repeat a case with Limits{nullptr, 0}, under
 * which the rules that need a full-sized campaign must keep quiet.
 */
#include "CheckRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Text.h"

using namespace check_rules;

namespace {

// Serves for both levels and sets; for a set, Make ignores world and pack and writes 0 for them.
struct Spec {
    int number;  // level number or set id
    int world, pack;
    std::string wheel;
    std::vector<std::string> words;
};

// Writes one row for each word, so a Spec without words leaves no trace. Group has to come after
// the rows, since it gathers them into the levels and sets the rules walk through. Meanings, clues
// and corpus are filled in by the tests afterwards.
Content Make(const std::vector<Spec>& levels, const std::vector<Spec>& sets = {}) {
    Content c;
    for (const Spec& l : levels)
        for (const std::string& w : l.words)
            c.levelRows.push_back({l.number, l.world, l.pack, l.wheel, w, "", 0});
    for (const Spec& s : sets)
        for (const std::string& w : s.words)
            c.setRows.push_back({s.number, 0, 0, s.wheel, w, "", 0});
    c.Group();
    return c;
}

// Levels 1..n of one group, each on its own wheel unless given.
std::vector<Spec> Levels(int n, int world = 2) {
    std::vector<Spec> levels;
    for (int i = 1; i <= n; ++i)
        levels.push_back({i,
                          world,
                          20 + i / 8,
                          std::string(static_cast<size_t>(i), 'x'),
                          {"w" + std::to_string(i)}});
    return levels;
}

struct Outcome {
    // A violation is a broken rule, missed a figure that falls short of its target. One finding
    // can count as both, as the first NearRepeats case shows.
    int violations, missed;
    std::string says;  // a message holds this; empty: no message at all
};

void Expect(const Report& r, const Outcome& o) {
    EXPECT_EQ(r.violations(), o.violations);
    EXPECT_EQ(r.missed(), o.missed);
    if (o.says.empty()) {
        // GoogleTest evaluates the streamed part only when the check fails, and then there is a
        // message, so front is never called on an empty list.
        EXPECT_TRUE(r.messages().empty()) << r.messages().front();
    } else {
        EXPECT_TRUE(r.Says(o.says)) << (r.messages().empty() ? "no message" : r.messages().front());
    }
}

}  // namespace

TEST(CheckRules, FullWheelAndIdleLetters) {
    // The first wheel is written with spaces and in another order than its answers, and must still
    // count as their letters. The unused ز trips both rules, while the joined wheel trips only
    // FullWheel, because each of its letters does occur in some answer.
    const struct {
        const char* name;
        Spec level;
        Outcome full, idle;
    } cases[] = {
        {"the base word is the wheel", {1, 1, 1, "ر ف ح", {"حرف", "فرح"}}, {0, 0, ""}, {0, 0, ""}},
        {"a letter no answer uses",
         {1, 1, 1, "حرفز", {"حرف", "فرح"}},
         {1, 0, "no answer uses every letter"},
         {1, 0, "the wheel letter ز is in no answer"}},
        // Two short answers between them use every letter, yet none is the whole wheel.
        {"the wheel joined from two words",
         {1, 1, 1, "حرفمل", {"حرف", "مل"}},
         {1, 0, "no answer uses every letter"},
         {0, 0, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Content content = Make({c.level});
        // One report for each rule: a shared one would add their counts together.
        Report full, idle;
        FullWheel(content, full);
        IdleLetters(content, idle);
        Expect(full, c.full);
        Expect(idle, c.idle);
    }
    // A set must hold a word of its length.
    Report r;
    // The wheel has four letters and the only word three, so no word can use the whole wheel.
    FullWheel(Make({}, {{16, 0, 0, "قلمر", {"قلم"}}}), r);
    Expect(r, {1, 0, "no word of the set's length"});
}

TEST(CheckRules, VarietyOfTheCampaign) {
    // Takes the levels by value, lets the case change its copy and returns it, so a case can be
    // written as one expression in the table.
    auto with = [](std::vector<Spec> levels, auto edit) {
        edit(levels);
        return levels;
    };
    // The wheel cases mark the edges of the rule. Levels 1 and 100 are 99 apart and too close,
    // while 1 and 101 are 100 apart and pass. Levels 1, 121 and 241 are each 120 apart, so they
    // fail by their number alone. The repeated wheels are spelled differently, which shows that
    // letters are compared and not strings.
    const struct {
        const char* name;
        std::vector<Spec> levels;
        // The rules in this table share one signature, so a plain function pointer can pick the
        // rule for each case.
        void (*rule)(const Content&, const Limits&, Report&);
        Outcome outcome;
    } cases[] = {
        {"one answer set twice",
         with(Levels(3),
              [](auto& l) {
                  // The same two answers in another order still make the levels identical, and the
                  // later level is the one reported.
                  l[2].words = {"x", "w1"}, l[0].words = {"w1", "x"};
              }),
         IdenticalLevels,
         {1, 0, "level 3 has the answers of level 1"}},
        {"two answers of a level just before, in the first group",
         with(Levels(3, 1),
              [](auto& l) {
                  // Indices run one behind the level numbers: l[1] is level 2, which shares a and
                  // b with level 1. Its extra answer c does not excuse it.
                  l[0].words = {"a", "b"}, l[1].words = {"b", "c", "a"};
              }),
         NearRepeats,
         {1, 1, "level 2 shares 2 answers with level 1"}},
        {"two answers of a level just before, later: a figure against its target",
         with(Levels(3),
              [](auto& l) {
                  // The same edit as above, but Levels puts these in world 2, where the repeat
                  // misses a target without being a violation.
                  l[0].words = {"a", "b"}, l[1].words = {"b", "c", "a"};
              }),
         NearRepeats,
         {0, 1, "share 2 answers"}},
        {"two answers of a level eleven before",
         with(Levels(12),
              [](auto& l) {
                  // l[11] is level 12, eleven after level 1 and so outside the stretch that
                  // NearRepeats looks back over.
                  l[0].words = {"a", "b"}, l[11].words = {"b", "a"};
              }),
         NearRepeats,
         {0, 0, ""}},
        {"one wheel in three levels",
         with(Levels(300),
              [](auto& l) { l[0].wheel = "حرف", l[120].wheel = "فرح", l[240].wheel = "ر ح ف"; }),
         WheelReuse,
         {0, 1, "is that of 3 levels"}},
        {"one wheel twice, too close",
         with(Levels(120), [](auto& l) { l[0].wheel = "حرف", l[99].wheel = "فرح"; }),
         WheelReuse,
         {0, 1, "level 100 has the wheel of level 1"}},
        {"one wheel twice, far enough",
         with(Levels(120), [](auto& l) { l[0].wheel = "حرف", l[100].wheel = "فرح"; }),
         WheelReuse,
         {0, 0, ""}},
        {"a word in nine levels",
         with(Levels(20),
              [](auto& l) {
                  // Added beside each level's own word, so "common" is the only answer used more
                  // than once.
                  for (int i = 0; i < 9; ++i) l[i].words.push_back("common");
              }),
         WordUses,
         {0, 1, "common is an answer in 9 campaign levels"}},
        {"a word back in the opening packs",
         with(Levels(4, 1),
              [](auto& l) {
                  // Levels would place these in pack 20, so they are moved into an opening pack.
                  // There two uses, in levels 1 and 4, already count as a violation, whereas nine
                  // uses in later packs only miss a target.
                  for (auto& s : l) s.pack = 1;
                  l[0].words.push_back("again"), l[3].words.push_back("again");
              }),
         WordUses,
         {1, 0, "again is an answer in 2 levels of the first 3 packs"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Report r;
        c.rule(Make(c.levels), Limits{}, r);
        Expect(r, c.outcome);
        // A fixture too small for the counts repeats by design: none of these is asked of it.
        Report fixture;
        c.rule(Make(c.levels), Limits{nullptr, 0}, fixture);
        EXPECT_EQ(fixture.violations() + fixture.missed(), 0);
    }
}

TEST(CheckRules, SetsDealTheirBaseWordAndVary) {
    std::vector<Spec> sets;
    // Both ends count: 596 - 186 + 1 = 411 sets. They share the base word, while the second word
    // differs from set to set, so only the base word can exceed its share.
    for (int id = 186; id <= 596; ++id)
        sets.push_back({id, 0, 0, "كتبها", {"كتبها", "w" + std::to_string(id)}});
    Report fine;
    SetShare(Make({}, sets), Limits{}, fine);
    Expect(fine, {0, 1, "كتبها is a word of 411 of the 411 sets of 5 letters"});

    // More words than a round deals: the draw could leave the base word out.
    std::vector<std::string> nine;
    for (int i = 0; i < 9; ++i) nine.push_back("w" + std::to_string(i));
    Report large;
    SetShape(Make({}, {{16, 0, 0, "قلمر", nine}}), Limits{}, large);
    // Only this message is checked and not the counts, so anything else SetShape finds in the set
    // does not matter.
    EXPECT_TRUE(large.Says("set 16 holds 9 words, more than a round deals"));
    Report fixture;
    SetShape(Make({}, {{16, 0, 0, "قلمر", nine}}), Limits{nullptr, 0}, fixture);
    EXPECT_FALSE(fixture.Says("more than a round deals"));
}

TEST(CheckRules, DifficultyRisesToLongWords) {
    // The rule compares average answer lengths. In the first case they are 3, 4 and (5 + 4) / 2 =
    // 4.5, which meets the target exactly and passes. In the second the last group comes to (5 +
    // 3) / 2 = 4 and falls short. In the third, 4, 3 and 6, the end is long enough and only the
    // dip is reported.
    const struct {
        const char* name;
        std::vector<std::string> words[3];  // the answers of one level of each group
        Outcome outcome;
    } cases[] = {
        {"rising, long at the end", {{"abc"}, {"abcd"}, {"abcde", "abcd"}}, {0, 0, ""}},
        {"the last group short",
         {{"abc"}, {"abc", "abcd"}, {"abcde", "abc"}},
         {0, 1, "at least 4.5"}},
        {"falling", {{"abcd"}, {"abc"}, {"abcdef"}}, {0, 1, "does not rise"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Report r;
        Difficulty(Make({{1, 1, 1, "", c.words[0]},
                         {2, 2, 18, "", c.words[1]},
                         {3, 3, 144, "", c.words[2]}}),
                   r);
        Expect(r, c.outcome);
    }
}

TEST(CheckRules, LaterLevelsReachRarerWords) {
    // Scores are family sizes: 30 is the commonest band, 0 below every band.
    const struct {
        const char* name;
        int first, second;  // the score of every answer of each half
        int missed;
    } cases[] = {{"rarer later", 30, 0, 0}, {"as common", 30, 30, 0}, {"commoner later", 0, 30, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Content content;
        for (int i = 1; i <= 4; ++i) {
            // Levels 1 and 2 get the first score, 3 and 4 the second. All four words have seven
            // letters, so the halves differ only in how common their words are. Equal scores pass:
            // only a later half that is commoner misses the target.
            content.levelRows.push_back(
                {i, 2, 18, "", "longer" + std::to_string(i), "", i <= 2 ? c.first : c.second});
        }
        content.Group();
        Report r;
        Difficulty(content, r);
        EXPECT_EQ(r.missed(), c.missed);
        if (c.missed) {
            EXPECT_TRUE(r.Says("group 2's later levels draw on commoner words"));
        }
    }
}

TEST(CheckRules, EditorialRules) {
    // A clue that is the meaning again: one answer in ten is too many, none in a hundred is fine.
    Content ten =
        Make({{1, 1, 1, "", {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}}});
    for (int i = 0; i < 10; ++i) {
        const std::string w = "a" + std::to_string(i);
        ten.meanings[w] = "مَعْنًى";
        ten.clues[w] = i == 0 ? "مَعْنًى" : "تَلْمِيح";
    }
    Report same;
    ClueIsMeaning(ten, same);
    Expect(same, {0, 1, "clues are their meanings"});
    ten.clues["a0"] = "تَلْمِيح";
    Report none;
    ClueIsMeaning(ten, none);
    Expect(none, {0, 0, ""});

    // The first flag follows the ending, not the grammar: a final kasratan is enough, so كِتَابٍ
    // is caught along with قَاضٍ, while fathatan, as in غِنًى, is not. The second wants a vowel
    // mark on a plain alef, or the letter ٱ. It also looks behind a leading و, and a hamza, as in
    // أَكَلَ, rules it out.
    const struct {
        const char* word;
        bool manqus, wasl;
    } words[] = {
        {"قَاضٍ", true, false},    {"مُتَبَقٍّ", true, false},    {"قَاضِي", false, false},
        {"غِنًى", false, false},   {"كِتَابٍ", true, false},    {"اِسْتَمَعَ", false, true},
        {"اسْتَمَعَ", false, false}, {"وَاِسْتَمَعَ", false, true},  {"الْبَيْت", false, false},
        {"اَلْبَيْت", false, true},  {"ٱلْبَيْت", false, true},   {"أَكَلَ", false, false},
        {"شُكْرًا", false, false},  {"بِالْبَيْت", false, false},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        // Both functions work on decoded letters, not on UTF-8 bytes.
        EXPECT_EQ(ManqusWithoutYa(text::Decode(w.word)), w.manqus);
        EXPECT_EQ(MarkedWaslAlef(text::Decode(w.word)), w.wasl);
    }
    // Both read the answer and the words of its meaning and clue.
    Content c = Make({{1, 1, 1, "", {"ماضي"}}});
    c.levelRows[0].vowelled = "مَاضِي";
    // The finding for HamzatWasl sits in the meaning and the one for Manqus in the clue, while the
    // answer's own reading is sound. Each report must therefore name exactly one word.
    c.meanings["ماضي"] = "سَالِف - اِنْقَضَى";
    c.clues["ماضي"] = "زَمَن مَاضٍ";
    Report manqus, wasl;
    Manqus(c, manqus);
    HamzatWasl(c, wasl);
    Expect(manqus, {0, 1, "ماضي shows a manqūṣ without its ي: مَاضٍ"});
    Expect(wasl, {0, 1, "ماضي shows a hamzat al-wasl alef with a mark: اِنْقَضَى"});
}

// Together looks at the answers of a single level. Folding makes أ the same as ا and ة the same as
// ه, so أمة and امه become one word. A clue breaks the rule when another answer has the same one,
// or when it contains another answer.
TEST(CheckRules, AnswersOfOneRoundTogether) {
    const struct {
        const char* name;
        std::vector<std::string> words;
        std::map<std::string, std::string> clues;
        Outcome outcome;
    } cases[] = {
        {"one swipe apart: ة and ه at the end",
         {"أمة", "امه"},
         {},
         {1, 0, "fold to the same letters"}},
        {"a shared clue",
         {"قمر", "بدر"},
         {{"قمر", "كَوْكَب"}, {"بدر", "كَوْكَب"}},
         {1, 0, "share the clue"}},
        {"a clue naming another answer",
         {"قمر", "بدر"},
         {{"قمر", "بدر"}},
         {1, 0, "names the answer بدر"}},
        {"apart", {"قمر", "بدر"}, {{"قمر", "كَوْكَب"}, {"بدر", "هِلَال"}}, {0, 0, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Content content = Make({{1, 1, 1, "", c.words}});
        content.clues = c.clues;
        Report r;
        Together(content, r);
        Expect(r, c.outcome);
    }
    // Across levels, a clue that glosses another answer of its length is counted for the
    // editors; one of another length is not.
    Content c = Make({{1, 1, 1, "", {"علة"}}, {2, 1, 1, "", {"مرض", "مرضى"}}});
    // The clue of علة is the first item in the meaning of مرض, and both have three letters, so the
    // pair counts. مرضى carries the same clue but has four letters, so the total stays at 1.
    c.clues = {{"علة", "مَا يَشْكُو مِنْهُ الْمَرِيض"}, {"مرض", "سَقَم"}, {"مرضى", "مَا يَشْكُو مِنْهُ الْمَرِيض"}};
    c.meanings = {{"مرض", "مَا يَشْكُو مِنْهُ الْمَرِيض - سَقَم"}};
    Report r;
    NeighbourClues(c, r);
    // Asserted because the next line reads the first figure.
    ASSERT_EQ(r.figures().size(), 1u);
    EXPECT_NE(r.figures()[0].find("too: 1 (علة/مرض)"), std::string::npos) << r.figures()[0];
}

TEST(CheckRules, WordsOfMeaningsAndTheCorpus) {
    Content c = Make({});
    // Corpus words are stored bare, so the vowel marks and punctuation of the meanings below have
    // to be stripped before a word is looked up.
    c.corpus = {"قال", "لا", "لماذا", "في", "نفسه"};
    c.meanings = {{"a", "قَالَ: لَا"},  // punctuation of a sentence clue
                  {"b", "قَالَ فِي نَفْسِهِ: لِمَاذَا؟"},
                  {"c", "جَدُرَ بِـ"},   // not a corpus word
                  {"d", "قال|لا"},   // a raw separator
                  {"e", "(مصدر)"}};  // a label
    Report r;
    TextItems(c, Limits{}, r);
    // One each for c and e, and two for d: the separator itself and the item it leaves without a
    // word.
    EXPECT_EQ(r.violations(), 4);  // the raw separator leaves no word either
    EXPECT_TRUE(r.Says("meaning of c has an item that is no word"));
    EXPECT_TRUE(r.Says("meaning of d holds a raw |"));
    EXPECT_TRUE(r.Says("meaning of e has an item that is no word"));

    // The first row passes, since أين folds to اين. In the second the word is spelled اين but its
    // reading has أ, so the letters disagree. The third is a single letter, below the minimum of
    // two.
    c.corpusRows = {{"اين", "أين", "", 1}, {"اين", "اين", "أَيْن", 1}, {"ب", "ب", "", 1}};
    Report corpus;
    CorpusWords(c, Limits{}, corpus);
    EXPECT_EQ(corpus.violations(), 2);
    EXPECT_TRUE(corpus.Says("corpus reading أَيْن is not of اين"));
    EXPECT_TRUE(corpus.Says("corpus word not 2 to 8 letters: ب"));
}

TEST(CheckRules, ShapeOfTheCampaign) {
    std::vector<Spec> levels;
    for (int i = 1; i <= 3; ++i) levels.push_back({i, 1, 1, "ا ب ج", {"ابج", "جب", "با"}});
    // The numbers now run 1, 2, 5, and the gap is reported at the level that follows it.
    levels[2].number = 5;
    Report r;
    CampaignShape(Make(levels), r);
    EXPECT_TRUE(r.Says("level numbers do not run on at 5"));
    // All three levels are in world 1, so group 2 is empty and its packs are given as "none".
    EXPECT_TRUE(r.Says("group 2 holds packs none"));
}
