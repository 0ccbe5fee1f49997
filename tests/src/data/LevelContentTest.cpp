#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "DataTestSupport.h"

using namespace datatest;

namespace {

const std::string kTool = std::string(HARF_BUILD_DIR) + "/tools/levelgen/levelgen";
const std::string kInputs = std::string(" --thesaurus ") + HARF_TEST_FIXTURES +
                            "/thesaurus.dat --spelling " + HARF_TEST_FIXTURES +
                            "/spelling.dic --dictionary-index " + HARF_TEST_FIXTURES +
                            "/dictionary.index --levels-per-pack 2 --group3-packs 2";

struct ToolRun {
    int status;
    std::string output;
};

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
    return at == std::string::npos ? "" : output.substr(at + 16, 16);
}

}  // namespace

TEST(LevelContent, GenerationIsDeterministicForASeed) {
    Folders f;
    const std::string a = (f.data() / "a.db").string(), b = (f.data() / "b.db").string(),
                      c = (f.data() / "c.db").string();
    ASSERT_EQ(Tool("--out " + a + kInputs).status, 0);
    ASSERT_EQ(Tool("--out " + b + kInputs).status, 0);
    ASSERT_EQ(Tool("--out " + c + kInputs + " --seed 7").status, 0);
    ToolRun ca = Tool("--check " + a), cb = Tool("--check " + b), cc = Tool("--check " + c);
    EXPECT_EQ(ca.status, 0) << ca.output;
    EXPECT_EQ(cc.status, 0) << cc.output;
    ASSERT_FALSE(Digest(ca.output).empty()) << ca.output;
    EXPECT_EQ(Digest(ca.output), Digest(cb.output));
    EXPECT_NE(Digest(ca.output), Digest(cc.output));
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Folders f;
        const std::string db = (f.data() / "broken.db").string();
        fs::copy_file(FixtureDatabase(), db);
        ASSERT_EQ(Exec(db, HARF_DB_PASSPHRASE, c.sql), SQLITE_OK);
        ToolRun run = Tool("--check " + db);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    ToolRun fine = Tool("--check " + FixtureDatabase());
    EXPECT_EQ(fine.status, 0) << fine.output;
    EXPECT_NE(fine.output.find("all content rules hold"), std::string::npos);
}
