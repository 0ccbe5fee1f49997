/*
 * Checks how a tab-separated list of function words is merged into CorpusForms: which readings
 * win, which lines are skipped and which stop the load with an error. Most tests write a short
 * list to the temporary directory and pass its path to function_words::Add; the last loads the
 * project's own list.
 */
#include "FunctionWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/Corpus.h"

namespace {

std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // Binary mode keeps "\r\n" and "\n" as given on each platform. The stream is a temporary, so
    // the file is closed before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

TEST(FunctionWords, EachBecomesAPaidWordWithItsReading) {
    CorpusForms forms;
    // A reviewed word keeps its own reading; one read only by its usage takes the list's.
    forms[U"منك"] = {CorpusEvidence::kReviewed, U"مِنْكِ", 0, {}};
    forms[U"عنها"] = {CorpusEvidence::kSubtitles, {}, 0, {}};
    const std::string path =
        Write("harf-function-words.tsv", "# comment\nمنك\tمِنْكَ\nعنها\tعَنْهَا\r\nإليه\tإِلَيْهِ\nو\tوَ\n\n");
    function_words::Add(path, forms);
    std::filesystem::remove(path);
    EXPECT_EQ(forms.at(U"منك").vowelled, U"مِنْكِ");
    EXPECT_EQ(forms.at(U"عنها").vowelled, U"عَنْهَا");
    EXPECT_EQ(forms.at(U"إليه").vowelled, U"إِلَيْهِ");
    // Non-zero only if the word carries the function-word bit and that bit is also part of kPays.
    for (const char32_t* w : {U"منك", U"عنها", U"إليه"})
        EXPECT_TRUE(forms.at(w).evidence & CorpusEvidence::kFunctionWord & CorpusEvidence::kPays);
    EXPECT_EQ(forms.count(U"و"), 0u);  // too short for a swipe
}

TEST(FunctionWords, AMalformedLineIsAnErrorNamingIt) {
    struct Case {
        const char* content;
        const char* why;
    };
    for (const Case& c :
         {Case{"منك\n", ":1: expected"}, Case{"منك\tمِنْكَ\nعنها\tعَنْهُ\n", ":2: the reading"},
          Case{"منك\tمِنْكَ\n#\nمنك\tمِنْكِ\n", ":3: given twice"},
          Case{"من ك\tمِنْكَ\n", ":1: expected"}}) {
        const std::string path = Write("harf-function-words-bad.tsv", c.content);
        CorpusForms forms;
        try {
            function_words::Add(path, forms);
            // Reached only if Add did not throw.
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        std::filesystem::remove(path);
    }
    CorpusForms forms;
    EXPECT_THROW(function_words::Add("/nonexistent/function-words.tsv", forms), std::runtime_error);
}

TEST(FunctionWords, TheReviewedListLoads) {
    CorpusForms forms;
    function_words::Add(HARF_FUNCTION_WORDS, forms);
    EXPECT_GT(forms.size(), 300u);
    EXPECT_EQ(forms.at(U"أين").vowelled, U"أَيْنَ");
    // The shadda comes before its vowel, the order speech reads.
    EXPECT_EQ(forms.at(U"إنه").vowelled, U"\u0625\u0650\u0646\u0651\u064e\u0647\u064f");
}

}  // namespace
