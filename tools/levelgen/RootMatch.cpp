/*
 * Decides whether two words are kin by spelling alone. Both words are folded and cut down to a
 * skeleton of strong letters, and the length of the longest common subsequence of the two
 * skeletons is held against a threshold of two or three letters. No state is kept between calls.
 */
#include "RootMatch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Text.h"

namespace {

std::u32string Skeleton(std::u32string_view word) {
    std::u32string w = text::Fold(word);
    // The article goes only from a word of five letters or more, so at least three remain.
    if (w.size() > 4 && w.compare(0, 2, U"ال") == 0) w.erase(0, 2);
    std::u32string s;
    for (char32_t c : w) {
        if (std::u32string_view(U"اويءؤئة").find(c) == std::u32string_view::npos) s += c;
    }
    // Runs after the weak letters are gone, so the size counts strong letters: مكتوب is مكتب by
    // now, loses its م and ends as كتب.
    while (s.size() > 3 && std::u32string_view(U"تمنس").find(s[0]) != std::u32string_view::npos)
        s.erase(0, 1);
    return s;
}

// One row of the usual table is enough: diagonal holds the previous row's value at j - 1, saved
// before it was overwritten.
size_t CommonSubsequence(const std::u32string& a, const std::u32string& b) {
    std::vector<size_t> row(b.size() + 1, 0);
    for (char32_t ca : a) {
        size_t diagonal = 0;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = ca == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

bool SharesRoot(std::u32string_view a, std::u32string_view b) {
    std::u32string sa = Skeleton(a), sb = Skeleton(b);
    if (sa.empty() || sb.empty()) return text::Fold(a) == text::Fold(b);
    // One strong letter in common says nothing: أين and مكان are no kin.
    size_t need = std::max<size_t>(2, std::min<size_t>(3, std::min(sa.size(), sb.size())));
    return CommonSubsequence(sa, sb) >= need;
}
