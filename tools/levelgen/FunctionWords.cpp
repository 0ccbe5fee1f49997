#include "FunctionWords.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include "ContentRules.h"
#include "Text.h"
#include "data/Corpus.h"

namespace function_words {

void Add(const std::string& path, CorpusForms& forms) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::set<std::u32string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (text::Trim(line).empty() || line[0] == '#') continue;
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
        };
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) fail("expected spelling<TAB>vowelled");
        const std::u32string spelling = text::Decode(text::Trim(line.substr(0, tab)));
        const std::u32string vowelled = text::Decode(text::Trim(line.substr(tab + 1)));
        if (spelling.empty() || vowelled.empty() || !text::AllLetters(spelling))
            fail("expected spelling<TAB>vowelled");
        if (text::Plain(vowelled) != spelling) fail("the reading does not spell the word");
        if (!seen.insert(spelling).second) fail("given twice");
        if (spelling.size() < static_cast<size_t>(rules::kMinCorpusLetters) ||
            spelling.size() > static_cast<size_t>(rules::kMaxCorpusLetters))
            continue;
        CorpusForm& f = forms[spelling];
        constexpr int kOwnReading = CorpusEvidence::kReviewed | CorpusEvidence::kReviewedInflection;
        if (f.vowelled.empty() || !(f.evidence & kOwnReading)) f.vowelled = vowelled;
        f.evidence |= CorpusEvidence::kFunctionWord;
    }
}

}  // namespace function_words
