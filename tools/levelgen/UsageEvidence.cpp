/*
 * Loads a list of word forms into two sets and measures a word by how many of its affixed forms
 * are listed. Seen asks the folded set, FamilySize the one kept as written. The static overload
 * does the counting and takes the membership test as a function, so another list can be measured
 * with the same affixes.
 */
#include "UsageEvidence.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "Text.h"

namespace {

constexpr std::array<std::u32string_view, 11> kPrefixes{U"",    U"ال",  U"و",  U"ب",   U"ل", U"ف",
                                                        U"وال", U"بال", U"لل", U"فال", U"ك"};
constexpr std::array<std::u32string_view, 19> kSuffixes{
    U"",   U"ه", U"ها", U"هم",  U"ي",  U"نا", U"ك",  U"كم", U"ات", U"ين",
    U"ون", U"ة", U"ا",  U"هما", U"تي", U"ته", U"وا", U"ت",  U"تم"};

}  // namespace

UsageEvidence UsageEvidence::FromWordList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read word list " + path);
    UsageEvidence e;
    std::string line;
    while (std::getline(in, line)) {
        std::u32string w = text::Plain(text::Decode(text::Trim(line)));
        if (!text::AllLetters(w)) continue;
        // Folding has to read w before the next line moves it away.
        e.forms_.insert(text::Fold(w));
        e.written_.insert(std::move(w));
    }
    return e;
}

bool UsageEvidence::Seen(std::u32string_view form) const {
    return forms_.count(text::Fold(form)) > 0;
}

int UsageEvidence::FamilySize(std::u32string_view word) const {
    return FamilySize(word,
                      [this](const std::u32string& form) { return written_.count(form) > 0; });
}

int UsageEvidence::FamilySize(std::u32string_view word,
                              const std::function<bool(const std::u32string&)>& written) {
    const std::u32string w = text::Plain(word);
    const bool feminine = !w.empty() && w.back() == U'ة';
    // Before a suffix the feminine ending is written ت: مدرسة، مدرستي.
    const std::u32string joined = feminine ? w.substr(0, w.size() - 1) + U'ت' : w;
    int n = 0;
    for (std::u32string_view p : kPrefixes) {
        for (std::u32string_view s : kSuffixes) {
            // The word alone is no evidence of a family, so the result runs from 0 to 11 * 19 - 1
            // = 208.
            if (p.empty() && s.empty()) continue;
            std::u32string form(p);
            // For مدرسة the prefix و alone gives ومدرسة, and the suffix ي alone gives مدرستي.
            form += s.empty() ? w : joined;
            form += s;
            if (written(form)) ++n;
        }
    }
    return n;
}
