#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How often people write a word form, from lists of the commonest forms in film and television
// subtitles (`form count` a line). A count says a form is written, not that it is Arabic: the
// lists hold transliterated names and loan words too, so it is evidence beside the spellers and
// the reviewed data, never alone.
class SubtitleCounts {
  public:
    SubtitleCounts() = default;
    // Every list adds its counts; throws std::runtime_error when one is unreadable.
    static SubtitleCounts FromLists(const std::vector<std::string>& paths);

    // The form as written (marks dropped): hamza seats as people type them.
    std::int64_t Count(std::u32string_view written) const;
    // Summed over every spelling that folds alike (data/WordFold.h).
    std::int64_t FoldedCount(std::u32string_view word) const;
    bool empty() const { return written_.empty(); }
    const std::unordered_map<std::u32string, std::int64_t>& written() const { return written_; }

  private:
    std::unordered_map<std::u32string, std::int64_t> written_;
    std::unordered_map<std::u32string, std::int64_t> folded_;
};
