#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Our own reviewed data for the commonest words, and the words that never become answers or
// clues. Both files are plain text: '#' starts a comment line.
struct EditorialEntry {
    std::u32string vowelled;
    std::vector<std::u32string> meaning;  // vowelled items
    std::vector<std::u32string> clue;
    bool everyday = false;  // a word a child knows: fit for the very first levels
};

class Editorial {
  public:
    Editorial() = default;
    // entries: "word<TAB>vowelled<TAB>meaning items<TAB>clue items[<TAB>everyday]", items
    // separated by '،'; "word<TAB>-" marks a word the review found no fit answer (a rare
    // reading, a fragment). blocked: one word a line; a line "!word" marks a word no swipe is
    // paid for either (obscene, a slur: it shares its letters with no common word). Throws
    // std::runtime_error on an unreadable file or a malformed line (with its number).
    // Entry files are read in order; a word given twice, in one file or in two, is an error
    // naming both places, since one of the two reviews would silently be lost.
    static Editorial FromFiles(const std::vector<std::string>& entries, const std::string& blocked);
    // The main entry file, then every *.tsv of the folder by name (none if it is missing or
    // the folder name is empty).
    static std::vector<std::string> EntryFiles(const std::string& main, const std::string& folder);

    const EditorialEntry* Find(const std::u32string& plain) const;
    // The word, folded, or any word of a multi-word item is blocked.
    bool Blocked(std::u32string_view wordOrItem) const;
    // A folded word the corpus never holds: a marked word, alone, after the article or with a
    // pronoun after it.
    bool Unaccepted(std::u32string_view folded) const;
    bool Rejected(const std::u32string& plain) const { return rejected_.count(plain) > 0; }
    const std::map<std::u32string, EditorialEntry>& entries() const { return entries_; }

  private:
    std::map<std::u32string, EditorialEntry> entries_;  // by plain form
    std::set<std::u32string> blocked_;                  // folded
    std::set<std::u32string> unaccepted_;               // folded, also in blocked_
    std::set<std::u32string> rejected_;                 // as written
};
