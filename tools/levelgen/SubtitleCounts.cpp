/*
 * Adds up word counts from several lists in two tables, one keyed by the spelling without marks
 * and one by the folded spelling. The two lookups prepare their argument just as the keys were
 * prepared; changing one side alone would make listed words look unseen.
 */
#include "SubtitleCounts.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

#include "Text.h"

SubtitleCounts SubtitleCounts::FromLists(const std::vector<std::string>& paths) {
    SubtitleCounts c;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read subtitle word list " + path);
        std::string line;
        while (std::getline(in, line)) {
            const std::string_view l = text::Trim(line);
            const std::size_t space = l.rfind(' ');
            // The last space splits the line, so a form with a space inside it fails AllLetters
            // below.
            if (space == std::string_view::npos) continue;
            std::int64_t n = 0;
            const std::string_view digits = l.substr(space + 1);
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            // The count must fill its whole field: 12x is skipped, as are an overflow and zero.
            if (ec != std::errc() || end != digits.data() + digits.size() || n <= 0) continue;
            std::u32string w = text::Plain(text::Decode(text::Trim(l.substr(0, space))));
            if (!text::AllLetters(w)) continue;
            // Must come before the next line, which moves w away.
            c.folded_[text::Fold(w)] += n;
            c.written_[std::move(w)] += n;
        }
    }
    return c;
}

std::int64_t SubtitleCounts::Count(std::u32string_view written) const {
    const auto it = written_.find(text::Plain(written));
    return it == written_.end() ? 0 : it->second;
}

std::int64_t SubtitleCounts::FoldedCount(std::u32string_view word) const {
    const auto it = folded_.find(text::Fold(word));
    return it == folded_.end() ? 0 : it->second;
}
