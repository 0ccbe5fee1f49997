#pragma once

#include <functional>
#include <string>
#include <unordered_set>

// Evidence that a word is in real use, from a list of word forms seen often in web text: the
// size of its family there, that is how many of its clitic and suffix forms (وال، بال، ـه، ـات،
// ...) the list holds. Plain membership is a weak signal (fragments and transliterations are
// listed too); a real word in common use has many forms.
class UsageEvidence {
  public:
    UsageEvidence() = default;
    // One form a line; throws std::runtime_error when unreadable.
    static UsageEvidence FromWordList(const std::string& path);

    // Counted on the word as written: folded, a rare hamza spelling would borrow the family of
    // a common word (آنف of أنف, إلي of إلى).
    int FamilySize(std::u32string_view word) const;
    // The same count over any list of written forms.
    static int FamilySize(std::u32string_view word,
                          const std::function<bool(const std::u32string&)>& written);
    bool Seen(std::u32string_view form) const;
    const std::unordered_set<std::u32string>& forms() const { return forms_; }
    // As written, marks dropped: what a speller is asked about.
    const std::unordered_set<std::u32string>& written() const { return written_; }

  private:
    std::unordered_set<std::u32string> forms_;  // folded
    std::unordered_set<std::u32string> written_;
};
