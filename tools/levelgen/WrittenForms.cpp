/*
 * Reads an editor's verdict list and turns it into changes to the corpus. Read only parses and
 * validates, sorting spellings into accepted and refused, with the silent ones marked as a subset
 * of the accepted; Apply then adds or re-reads the accepted forms and erases the refused. Apply
 * works on whatever the corpus holds at that moment, so a refusal removes only what earlier steps
 * have put in.
 */
#include "WrittenForms.h"

#include <map>
#include <stdexcept>

#include "ContentRules.h"
#include "ListFile.h"
#include "Text.h"
#include "data/Corpus.h"

namespace written_forms {

Verdicts Read(const std::string& path) {
    ListFile list(path);
    Verdicts v;
    list.ForEachEntry([&](const std::string& line) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) list.Fail("expected spelling<TAB>verdict");
        const std::u32string spelling = text::Decode(text::Trim(line.substr(0, tab)));
        // Without a note this is npos; the length computed from it is then huge, and substr stops
        // at the end of the line.
        const size_t end = line.find('\t', tab + 1);
        const std::string verdict(text::Trim(line.substr(tab + 1, end - tab - 1)));
        if (spelling.empty() || !text::AllLetters(spelling))
            list.Fail("expected spelling<TAB>verdict");
        if (verdict != "word" && verdict != "silent" && verdict != "no" && verdict != "rare")
            list.Fail("unknown verdict \"" + verdict + "\" (word, silent, no or rare)");
        // Looks in both sets, so a spelling given once as "word" and again as "no" fails too.
        if (v.words.count(spelling) || v.refused.count(spelling)) list.Fail("given twice");
        (verdict == "word" || verdict == "silent" ? v.words : v.refused).insert(spelling);
        if (verdict == "silent") v.silent.insert(spelling);
    });
    return v;
}

void Apply(const Verdicts& verdicts, const std::vector<LexiconWord>& vocabulary,
           CorpusForms& forms) {
    namespace ev = CorpusEvidence;
    // The readings of the reviewed words' regular forms, for the words read here that are one. A
    // reading the thesaurus chose for an unreviewed word is often another homograph's (أَبِيّ for
    // أبي, تَمَيُّل for تميل): better no voice than a wrong one.
    std::map<std::u32string, std::u32string> readings;
    for (const LexiconWord& w : vocabulary) {
        if (!w.reviewed || w.vowelled.empty()) continue;
        for (auto& [form, vowelled] : word_sources::RegularForms(w, true)) {
            // emplace keeps the first reading: when two reviewed words share a form, the earlier
            // in the vocabulary wins.
            if (!vowelled.empty() && verdicts.words.count(form)) readings.emplace(form, vowelled);
        }
    }
    constexpr int kEditorsReading = ev::kReviewed | ev::kReviewedInflection | ev::kFunctionWord;
    for (const std::u32string& spelling : verdicts.words) {
        if (spelling.size() < static_cast<size_t>(rules::kMinCorpusLetters) ||
            spelling.size() > static_cast<size_t>(rules::kMaxCorpusLetters))
            continue;
        CorpusForm& f = forms[spelling];
        f.evidence |= ev::kReviewedWritten;
        // Comes before the check for an editor's reading, so "silent" clears even a reviewed one.
        if (verdicts.silent.count(spelling)) {
            f.vowelled.clear();
            continue;
        }
        if (f.evidence & kEditorsReading) continue;
        const auto it = readings.find(spelling);
        // With no reviewed reading, one already in the entry is erased as well.
        f.vowelled = it == readings.end() ? std::u32string{} : it->second;
    }
    // kReviewedInflection gives no protection here: a refusal does remove a form derived from a
    // reviewed word.
    for (const std::u32string& spelling : verdicts.refused) {
        auto it = forms.find(spelling);
        if (it != forms.end() && !(it->second.evidence & (ev::kReviewed | ev::kFunctionWord)))
            forms.erase(it);
    }
}

}  // namespace written_forms
