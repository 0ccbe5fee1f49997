/*
 * Merges a reviewed word list into the corpus forms. Each line is checked in full before it
 * touches the forms, and a word that is already there gains evidence instead of being replaced.
 */
#include "FunctionWords.h"

#include <set>
#include <stdexcept>

#include "ContentRules.h"
#include "ListFile.h"
#include "Text.h"
#include "data/Corpus.h"

namespace function_words {

void Add(const std::string& path, CorpusForms& forms) {
    ListFile list(path);
    // Catches repeats within this list only; a spelling that forms already holds is no error.
    std::set<std::u32string> seen;
    list.ForEachEntry([&](const std::string& line) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) list.Fail("expected spelling<TAB>vowelled");
        const std::u32string spelling = text::Decode(text::Trim(line.substr(0, tab)));
        const std::u32string vowelled = text::Decode(text::Trim(line.substr(tab + 1)));
        if (spelling.empty() || vowelled.empty() || !text::AllLetters(spelling))
            list.Fail("expected spelling<TAB>vowelled");
        if (text::Plain(vowelled) != spelling) list.Fail("the reading does not spell the word");
        if (!seen.insert(spelling).second) list.Fail("given twice");
        // Comes after the checks, so a malformed line fails even when its word is too short or too
        // long to be kept.
        if (spelling.size() < static_cast<size_t>(rules::kMinCorpusLetters) ||
            spelling.size() > static_cast<size_t>(rules::kMaxCorpusLetters))
            return;
        CorpusForm& f = forms[spelling];
        constexpr int kOwnReading = CorpusEvidence::kReviewed | CorpusEvidence::kReviewedInflection;
        // Tests the evidence gathered so far, so reviewed readings must already be in forms to be
        // kept; a reading from any other source is replaced.
        if (f.vowelled.empty() || !(f.evidence & kOwnReading)) f.vowelled = vowelled;
        f.evidence |= CorpusEvidence::kFunctionWord;
    });
}

}  // namespace function_words
