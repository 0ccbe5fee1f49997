/*
 * Tallies corpus spellings and prints the tally. Each call to Count files one spelling under its
 * length and under a single kind of evidence; Write then reads those totals and changes nothing,
 * so it shows whatever was counted before it. One table supplies the ranking, the names and the
 * print order.
 */
#include "CorpusFigures.h"

#include <array>
#include <utility>

#include "data/Corpus.h"

namespace {

namespace ev = CorpusEvidence;

constexpr std::array<std::pair<int, const char*>, 10> kKinds{{
    {ev::kReviewed, "reviewed"},
    {ev::kReviewedInflection, "regular form of a reviewed word"},
    {ev::kFunctionWord, "reviewed function word"},
    {ev::kReviewedWritten, "written form read by an editor"},
    {ev::kSubtitles, "written in subtitles"},
    {ev::kWebText, "in the web-text word list"},
    {ev::kDictionary, "dictionary headword in use"},
    {ev::kThesaurus, "thesaurus word in use, or a noun's accusative or dual"},
    {ev::kItemWord, "word of a meaning or clue"},
    {ev::kSpellingList, "spelling-list stem"},
}};

// The order of the table decides, not the value of the bit: evidence with both kSubtitles and
// kReviewed gives kReviewed, whose row comes first. 0 means that no row matched.
int StrongestBit(int evidence) {
    for (const auto& [bit, name] : kKinds) {
        if (evidence & bit) return bit;
    }
    return 0;
}

}  // namespace

const char* CorpusFigures::Strongest(int evidence) {
    const int bit = StrongestBit(evidence);
    for (const auto& [b, name] : kKinds) {
        if (b == bit) return name;
    }
    return "no evidence";
}

void CorpusFigures::Count(std::u32string_view spelling, int evidence, bool hasReading) {
    ++byLength_[spelling.size()];
    ++byKind_[StrongestBit(evidence)];
    readings_ += hasReading;
    ++total_;
}

void CorpusFigures::Write(std::ostream& out) const {
    out << "  corpus spellings by length:";
    for (const auto& [length, n] : byLength_) out << " " << length << ": " << n;
    out << "\n  corpus spellings by strongest evidence:";
    bool first = true;
    for (const auto& [bit, name] : kKinds) {
        const auto it = byKind_.find(bit);
        out << (first ? " " : "; ") << name << ": " << (it == byKind_.end() ? 0 : it->second);
        first = false;
    }
    // Spellings filed under 0 have no row in the table; without this the kinds would not add up to
    // the total.
    if (const auto none = byKind_.find(0); none != byKind_.end())
        out << "; no evidence: " << none->second;
    out << "\n  corpus spellings with a reading to speak: " << readings_ << " of " << total_
        << "\n";
}
