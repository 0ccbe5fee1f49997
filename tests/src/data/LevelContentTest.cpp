#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "DataTestSupport.h"
#include "data/WordFold.h"
#include "engine/platform/Utf8.h"

using namespace datatest;

namespace {

const std::string kTool = std::string(HARF_BUILD_DIR) + "/tools/levelgen/levelgen";
const std::string kFixtures = HARF_TEST_FIXTURES;
const std::string kInputs =
    " --thesaurus " + kFixtures + "/thesaurus.dat --spelling " + kFixtures +
    "/spelling.dic --affixes " + kFixtures + "/spelling.aff" + " --dictionary-index " + kFixtures +
    "/dictionary.index" + " --frequency " + kFixtures + "/frequency.txt --editorial " + kFixtures +
    "/editorial.tsv --subtitles " + kFixtures + "/subtitles.txt" +
    " --levels-per-pack 2 --group3-packs 2 --reuse-wheels 1 --unreviewed-answers 1";
// The fixture's few words cannot keep the targets of a full vocabulary.
const std::string kCheck = " --max-uses 0 --targets report";

struct ToolRun {
    int status;
    std::string output;
};

// Error output is folded into the captured text, so a message is found whichever stream it was
// written to. The status stays -1 when the pipe cannot be opened; otherwise it is the raw pclose
// value, which the tests only compare with zero.
ToolRun Tool(const std::string& args) {
    ToolRun run{-1, {}};
    FILE* pipe = popen((kTool + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    run.status = pclose(pipe);
    return run;
}

std::string Digest(const std::string& output) {
    size_t at = output.find("content digest: ");
    // The label is 16 characters long, so the first 16 steps over it and the second takes 16
    // characters of digest. Without a label the result is empty.
    return at == std::string::npos ? "" : output.substr(at + 16, 16);
}

// The first column of a query's rows.
std::set<std::string> Column(const std::string& path, const char* sql) {
    std::set<std::string> values;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, (std::string("PRAGMA key = '") + HARF_DB_PASSPHRASE + "';").c_str(), nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        values.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

std::map<char32_t, int> Letters(const std::string& text) {
    std::map<char32_t, int> count;
    for (char32_t c : WordFold::Fold(engine::Utf8::Decode(text)))
        if (c != U' ') ++count[c];
    return count;
}

}  // namespace

TEST(LevelContent, GenerationIsDeterministicForASeed) {
    Folders f;
    const std::string a = (f.data() / "a.db").string(), b = (f.data() / "b.db").string(),
                      c = (f.data() / "c.db").string();
    ASSERT_EQ(Tool("--out " + a + kInputs).status, 0);
    ASSERT_EQ(Tool("--out " + b + kInputs).status, 0);
    // The first two runs share the default seed and must agree; this one changes only the seed and
    // must differ.
    ASSERT_EQ(Tool("--out " + c + kInputs + " --seed 7").status, 0);
    ToolRun ca = Tool("--check " + a + kCheck), cb = Tool("--check " + b + kCheck),
            cc = Tool("--check " + c + kCheck);
    EXPECT_EQ(ca.status, 0) << ca.output;
    EXPECT_EQ(cc.status, 0) << cc.output;
    // Two missing digests would compare equal, so one of them must be known to be present before
    // the comparison below means anything.
    ASSERT_FALSE(Digest(ca.output).empty()) << ca.output;
    EXPECT_EQ(Digest(ca.output), Digest(cb.output));
    EXPECT_NE(Digest(ca.output), Digest(cc.output));
    // No partial output may be left beside the finished database.
    EXPECT_FALSE(fs::exists(a + ".part"));
}

TEST(LevelContent, CheckReportsEachBrokenRule) {
    struct Case {
        const char* sql;
        const char* message;
    };
    const Case cases[] = {
        {"delete from RandomLevels where field1 = 600", "set 600 is missing"},
        {"update GameLevels set field6 = 'ا ب ج' where rowid = 2", "disagree on the wheel"},
        {"update GameLevels set field7 = 'فرح' where rowid = 1", "repeated answer"},
        {"update GameLevels set field9 = 'حَرَفَا' where rowid = 1", "vowelled form"},
        {"update GameLevels set field3 = 40 where field3 = 3", "run on"},
        {"update GameLevels set field2 = 18 where field2 = 17", "group 1 holds packs"},
        {"update hints set field2 = 'حرف' where field1 = 'حرف'", "clue contains the word"},
        {"delete from DIC where field1 = 'فرح'", "no meaning"},
        {"create index Bad on GameLevels(field1)", "changes the result order"},
        {"update RandomLevels set field5 = 'قلم' where rowid = 1", "not spelled from wheel"},
        // A wheel that spells a word only folded: its أ where the word has ا.
        {"update RandomLevels set field4 = replace(field4, 'ا', 'أ') where field1 = (select "
         "field1 from RandomLevels where field4 like '%ا%' and field5 like '%ا%' limit 1)",
         "not spelled letter for letter"},
        // Vowelling: a letter left bare, two vowels on one letter, a bare alef where a hamza
        // belongs.
        {"update GameLevels set field9 = 'حرَفَ' where rowid = 1", "a letter without a mark"},
        {"update GameLevels set field9 = 'حَرَُفَ' where rowid = 1", "two vowels on one letter"},
        {"update GameLevels set field7 = 'اسر', field9 = 'اَسَرَ' where rowid = 1",
         "where a hamza belongs"},
        // Meanings and clues: raw separators, labels as items, the answer's root, one clue for
        // two answers of a level.
        {"update DIC set field3 = 'غبطة|سرور' where field1 = 'فرح'", "holds a raw |"},
        {"update DIC set field3 = '(مصدر) - غبطة' where field1 = 'فرح'", "no word"},
        {"update hints set field2 = 'حارف' where field1 = 'حرف'", "shares its root"},
        {"update hints set field2 = 'مَالَ' where field1 = 'فرح'", "share the clue"},
        {"update hints set field2 = (select field9 from GameLevels where rowid = 2) where "
         "field1 = (select field7 from GameLevels where rowid = 1)",
         "names the answer"},
        // What the grid shows of an answer: an item said twice, a word vowelled in part, a bare
        // word beside vowelled ones.
        {"update DIC set field3 = 'سُرُور - غِبْطَة - سُرُور' where field1 = 'فرح'",
         "says one item twice"},
        {"update hints set field2 = 'غِبطَة' where field1 = 'فرح'", "vowelled in part"},
        {"update DIC set field3 = 'غبطة - سُرُور' where field1 = 'فرح'",
         "without marks beside vowelled"},
        {"update DIC set field3 = 'سُرُور - الْأَفْرَاح' where field1 = 'فرح'", "names it by its plural"},
        // Two answers one swipe apart; a blocked word; a corpus key that is not its spelling
        // folded, a reading of another word; a word no swipe is paid for,
        // after the article or with a pronoun after it.
        {"update GameLevels set field7 = 'حرفة', field9 = 'حِرْفَة' where rowid = 1;"
         "update GameLevels set field7 = 'حرفه', field9 = 'حَرْفُهُ' where rowid = 2",
         "fold to the same letters"},
        {"update GameLevels set field7 = 'بغاء', field9 = 'بِغَاء' where rowid = 1",
         "blocked word as an answer"},
        {"insert into Corpus values ('أين', 0, 'أين', '', 1)", "not its spelling folded"},
        {"update Corpus set field4 = 'فَرْحَان' where field3 = 'فرح'", "is not of"},
        {"insert into Corpus values ('اللواط', 0, 'اللواط', '', 1)", "a marked word"},
        {"insert into Corpus values ('كسه', 0, 'كسه', '', 1)", "a marked word"},
        // A wheel letter no answer uses, and so no answer of the whole wheel.
        {"update GameLevels set field6 = field6 || 'ز' where field3 = 1", "is in no answer"},
        {"update GameLevels set field6 = field6 || 'ز' where field3 = 1",
         "no answer uses every letter of the wheel"},
        {"update RandomLevels set field4 = field4 || 'ز' where field1 = 20",
         "no word of the set's length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Folders f;
        const std::string db = (f.data() / "broken.db").string();
        fs::copy_file(FixtureDatabase(), db);
        ASSERT_EQ(Exec(db, HARF_DB_PASSPHRASE, c.sql), SQLITE_OK);
        ToolRun run = Tool("--check " + db + kCheck);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    // The fixture repeats its few words; with the real cap that is a fault.
    ToolRun capped = Tool("--check " + FixtureDatabase());
    EXPECT_NE(capped.status, 0);
    EXPECT_NE(capped.output.find("campaign levels"), std::string::npos) << capped.output;
    // So it is in the first group: a word in many of its levels. A level that is an earlier
    // one again shares its answers with it, too near it.
    {
        Folders f;
        const std::string db = (f.data() / "again.db").string();
        fs::copy_file(FixtureDatabase(), db);
        ASSERT_EQ(Exec(db, HARF_DB_PASSPHRASE,
                       "delete from GameLevels where field3 = 2; insert into GameLevels select "
                       "field1, field2, 2, field4, field5, field6, field7, field8, field9 from "
                       "GameLevels where field3 = 1"),
                  SQLITE_OK);
        ToolRun again = Tool("--check " + db + " --max-uses 1000");
        EXPECT_NE(again.status, 0);
        for (const char* message :
             {"levels of group 1", "level 2 has the answers of level 1", "answers with level 1"})
            EXPECT_NE(again.output.find(message), std::string::npos) << message << again.output;
    }
    // The opening packs cap a word lower than the campaign does.
    {
        Folders f;
        const std::string db = (f.data() / "samey.db").string();
        fs::copy_file(FixtureDatabase(), db);
        ASSERT_EQ(Exec(db, HARF_DB_PASSPHRASE,
                       "update GameLevels set field7 = (select field7 from GameLevels where rowid "
                       "= 1), field9 = (select field9 from GameLevels where rowid = 1) where "
                       "field4 = 1 and field3 <= 3"),
                  SQLITE_OK);
        ToolRun samey = Tool("--check " + db + " --max-uses 1000");
        EXPECT_NE(samey.status, 0);
        EXPECT_NE(samey.output.find("levels of the first 3 packs"), std::string::npos)
            << samey.output;
    }
    ToolRun fine = Tool("--check " + FixtureDatabase() + kCheck);
    EXPECT_EQ(fine.status, 0) << fine.output;
    EXPECT_NE(fine.output.find("all content rules hold"), std::string::npos);
}

// A corpus cut to what the wheels spell keeps every word a player can swipe, and stays valid.
TEST(LevelContent, CorpusOnWheelsKeepsEveryWordAWheelSpells) {
    Folders f;
    const std::string db = (f.data() / "on-wheels.db").string();
    ASSERT_EQ(Tool("--out " + db + kInputs + " --corpus-on-wheels 1").status, 0);
    ToolRun check = Tool("--check " + db + kCheck);
    EXPECT_EQ(check.status, 0) << check.output;

    const std::set<std::string> full = Column(FixtureDatabase(), "select field1 from Corpus");
    const std::set<std::string> kept = Column(db, "select field1 from Corpus");
    std::vector<std::map<char32_t, int>> wheels;
    for (const std::string& w :
         Column(db, "select field6 from GameLevels union select field4 from RandomLevels"))
        wheels.push_back(Letters(w));
    const auto spellable = [&](const std::string& word) {
        const auto need = Letters(word);
        return std::any_of(wheels.begin(), wheels.end(), [&](const auto& have) {
            return std::all_of(need.begin(), need.end(), [&](const auto& letter) {
                const auto it = have.find(letter.first);
                return it != have.end() && it->second >= letter.second;
            });
        });
    };
    EXPECT_TRUE(std::includes(full.begin(), full.end(), kept.begin(), kept.end()));
    EXPECT_LT(kept.size(), full.size());
    int swipeable = 0;
    for (const std::string& word : full) {
        if (!spellable(word)) continue;
        ++swipeable;
        EXPECT_TRUE(kept.count(word)) << word;
    }
    EXPECT_GT(swipeable, 0);
}

// A word the block list marks with "!" is no bonus either: the corpus drops it, after the
// article too, and nothing else (the same word blocked without the mark stays a word).
TEST(LevelContent, MarkedWordsLeaveTheCorpus) {
    Folders f;
    auto corpusWith = [&](const std::string& line) {
        const fs::path list = f.data() / "blocklist.txt";
        {
            std::ofstream out(list);
            out << "# test\n" << line << "\n";
        }
        const std::string db = (f.data() / "marked.db").string();
        fs::remove(db);
        EXPECT_EQ(Tool("--out " + db + kInputs + " --blocklist " + list.string()).status, 0);
        ToolRun check = Tool("--check " + db + kCheck + " --blocklist " + list.string());
        EXPECT_EQ(check.status, 0) << check.output;
        return Column(db, "select field1 from Corpus");
    };
    std::set<std::string> blocked = corpusWith("رزانة");
    const std::set<std::string> marked = corpusWith("!رزانة");
    for (const char* word : {"رزانة", "الرزانة"}) {
        ASSERT_TRUE(blocked.count(word)) << word;
        blocked.erase(word);
    }
    EXPECT_EQ(marked, blocked);
}

// A form seen in use is asked of the speller as written: folded, أبعده (ابعده) is refused and
// was no bonus.
TEST(LevelContent, SeenFormsWithAHamzaSeatAreWords) {
    const std::set<std::string> corpus = Column(FixtureDatabase(), "select field1 from Corpus");
    for (const char* word : {"ابعده", "ابعدها", "ادخلها"}) EXPECT_TRUE(corpus.count(word)) << word;
}

// A form enters the corpus on evidence that people write it, or as a regular form of a reviewed
// word. The speller joins any past ending to any stem, so a reviewed verb with a long alef
// inside or a weak last letter is conjugated before it is asked: ماتت but متم, not ماتتم; عفا has
// no عفات or عفاوا.
TEST(LevelContent, FormsEnterOnEvidenceOfUseOrAsFormsOfReviewedWords) {
    Folders f;
    const fs::path reviewed = f.data() / "reviewed.tsv";
    {
        std::ofstream out(reviewed);
        out << std::ifstream(kFixtures + "/editorial.tsv").rdbuf();
        out << "رفع\tرَفَعَ\tأَعْلَى\tأَعْلَى\nمات\tمَاتَ\tتَنَيَّحَ\tتَنَيَّحَ\n"
               "عفا\tعَفَا\tصَفَحَ\tصَفَحَ\n";
    }
    const std::string db = (f.data() / "reviewed.db").string();
    ASSERT_EQ(Tool("--out " + db + kInputs + " --editorial " + reviewed.string()).status, 0);
    const std::set<std::string> plain = Column(FixtureDatabase(), "select field3 from Corpus");
    const std::set<std::string> withReview = Column(db, "select field3 from Corpus");
    const struct {
        const char* word;
        bool inPlain, inReviewed;
    } cases[] = {
        {"فح", false, false},     // written, but only the spelling list has it as a stem
        {"تشاتم", true, true},    // a thesaurus word in enough forms of web text
        {"ارع", false, false},    // a spelling-list stem nobody writes
        {"ارفع", false, false},   // a dictionary headword nobody writes
        {"أبعده", true, true},    // written, with its hamza seat
        {"والحرف", true, true},   // written in subtitles, and the speller knows it
        {"تيد", false, false},    // written, but a name no speller knows
        {"حرفكم", false, false},  // written, but no form the speller knows
        {"رفعتم", false, true},   // a regular form of a reviewed verb only
        {"رفعوا", false, true},  {"ماتت", false, true},
        {"ماتوا", false, true},  {"رفعنا", true, true},   // written, and a form of a reviewed verb
        {"ماتتم", false, false},                          // no form of a hollow verb
        {"ماتن", false, false},  {"عفات", false, false},  // no form of a weak verb
        {"عفاوا", false, false}, {"عفان", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain.count(c.word) > 0, c.inPlain) << c.word;
        EXPECT_EQ(withReview.count(c.word) > 0, c.inReviewed) << c.word;
    }
}

// The editors' files in the folder add their entries after the main file's; a word given twice,
// in one file or across two, stops the build naming both places.
TEST(LevelContent, EditorialFolderAddsEntriesAndRefusesAWordGivenTwice) {
    Folders f;
    const fs::path folder = f.data() / "editorial";
    fs::create_directories(folder);
    {
        std::ofstream out(folder / "b.tsv");
        out << "# more\nغبطة\tغِبْطَة\tسُرُور، فَرْحَة\tفَرْحَة\n";
    }
    const std::string db = (f.data() / "more.db").string();
    ToolRun built = Tool("--out " + db + kInputs + " --editorial-dir " + folder.string());
    ASSERT_EQ(built.status, 0) << built.output;
    EXPECT_TRUE(Column(db, "select field3 from DIC where field1 = 'غبطة'").count("سُرُور - فَرْحَة"));
    {
        std::ofstream out(folder / "a.tsv");
        out << "# first by name\n\nجيد\tجَيِّد\tحَسَن\tطَيِّب\n";
    }
    ToolRun twice = Tool("--out " + (f.data() / "twice.db").string() + kInputs +
                         " --editorial-dir " + folder.string());
    EXPECT_NE(twice.status, 0);
    EXPECT_NE(twice.output.find("a.tsv:3: جيد is given twice (first at " + kFixtures +
                                "/editorial.tsv:2)"),
              std::string::npos)
        << twice.output;
    EXPECT_FALSE(fs::exists(f.data() / "twice.db"));
}
