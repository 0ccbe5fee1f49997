/*
 * Writes small tab-separated verdict lists to the temp directory and checks what reading and
 * applying them does to a map of corpus forms. One test runs Read and then Apply, with a reviewed
 * verb and an unreviewed noun as the lexicon, and looks at which forms gain evidence, lose their
 * reading or leave the map. The other gives Read one malformed list at a time and checks the
 * error's message.
 */
#include "WrittenForms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Text.h"
#include "data/Corpus.h"

namespace {

namespace ev = CorpusEvidence;

// Binary mode keeps the \r\n of a fixture line as written on every platform. The stream is a
// temporary, so the file is closed before its path is returned.
std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

TEST(WrittenForms, WordsArePaidAndRefusalsLeaveTheCorpus) {
    // Besides the verdicts, the list holds a comment, a CRLF line, a blank line and lines with and
    // without a third column.
    const std::string path = Write("harf-written-forms.tsv",
                                   "# comment\nقلنا\tword\tقال\r\nكتبتم\tword\nتيد\tno\tname\n"
                                   "تميل\tword\nبابه\tword\nأبي\tsilent\tread أَبِيّ\n"
                                   "قتلين\trare\nمنك\tno\nوالمستشفيات\tword\n\n");
    const written_forms::Verdicts verdicts = written_forms::Read(path);
    std::filesystem::remove(path);

    CorpusForms forms;
    forms[U"تيد"] = {ev::kSubtitles | ev::kWebText, {}, 0, {}};
    forms[U"قتلين"] = {ev::kThesaurus, {}, 0, {}};
    forms[U"منك"] = {ev::kFunctionWord, U"مِنْكَ", 0, {}};  // a reviewed word stays
    // A reading an unreviewed word's dictionary reading gave it: another homograph.
    forms[U"تميل"] = {ev::kSubtitles, U"تَمَيُّل", 0, {}};
    // A reading made by rule that the editor found wrong.
    forms[U"أبي"] = {ev::kReviewedInflection, U"أَبِيّ", 0, {}};
    LexiconWord kataba;
    kataba.plain = U"كتب";
    kataba.vowelled = U"كَتَبَ";
    kataba.pos = vowelling::Pos::Verb;
    kataba.reviewed = true;
    LexiconWord door;  // the thesaurus's reading, nobody's review
    door.plain = U"باب";
    door.vowelled = U"بَاب";
    written_forms::Apply(verdicts, {kataba, door}, forms);

    for (const char32_t* w : {U"قلنا", U"كتبتم", U"تميل", U"أبي"})
        EXPECT_TRUE(forms.at(w).evidence & ev::kReviewedWritten & ev::kPays) << text::Encode(w);
    // Read like the person of the reviewed verb it is; no reading is made up or kept for the
    // others.
    EXPECT_EQ(forms.at(U"كتبتم").vowelled, U"كَتَبْتُمْ");
    for (const char32_t* w : {U"قلنا", U"تميل", U"بابه", U"أبي"})
        EXPECT_TRUE(forms.at(w).vowelled.empty()) << text::Encode(w);
    EXPECT_EQ(forms.count(U"تيد"), 0u);
    EXPECT_EQ(forms.count(U"قتلين"), 0u);
    // Equality, not a bit test: the verdict "no" neither removes the form nor adds to its
    // evidence.
    EXPECT_EQ(forms.at(U"منك").evidence, ev::kFunctionWord);
    EXPECT_EQ(forms.count(U"والمستشفيات"), 0u);  // longer than any wheel
}

TEST(WrittenForms, AMalformedLineIsAnErrorNamingIt) {
    struct Case {
        const char* content;
        const char* why;
    };
    for (const Case& c :
         {Case{"قلنا\n", ":1: expected"}, Case{"قلنا\tyes\n", ":1: unknown verdict"},
          Case{"قلنا\tword\n#\nقلنا\tno\n", ":3: given twice"},
          Case{"قل نا\tword\n", ":1: expected"}, Case{"\tword\n", ":1: expected"}}) {
        const std::string path = Write("harf-written-forms-bad.tsv", c.content);
        try {
            written_forms::Read(path);
            // Unlike FAIL, this does not return, so the file is still removed and the remaining
            // cases run.
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        std::filesystem::remove(path);
    }
    EXPECT_THROW(written_forms::Read("/nonexistent/written-forms.tsv"), std::runtime_error);
}

}  // namespace
