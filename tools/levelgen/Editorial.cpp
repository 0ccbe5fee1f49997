/*
 * Loads the hand-reviewed words and the block list into memory and answers look-ups on them.
 * Loading reads the block list first, because the items of each entry are checked against it as
 * they are parsed, and stops with an exception naming the place at the first malformed entry. The
 * look-ups only read the finished sets; blocked words are compared in folded form, entries and
 * rejected words as they are written.
 */
#include "Editorial.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Text.h"
#include "Vowelling.h"

namespace {

// Trims spaces around each part and drops the empty ones, so the result can be shorter than the
// number of separators suggests: "a، ،b" gives two parts, and a four-field line with one field
// blank counts as three and is refused.
std::vector<std::u32string> SplitOn(std::u32string_view s, char32_t sep) {
    std::vector<std::u32string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        std::u32string part(s.substr(start, at == std::u32string_view::npos ? at : at - start));
        while (!part.empty() && part.front() == U' ') part.erase(0, 1);
        while (!part.empty() && part.back() == U' ') part.pop_back();
        if (!part.empty()) parts.push_back(part);
        if (at == std::u32string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

bool Comment(const std::string& line) {
    std::string_view t = text::Trim(line);
    return t.empty() || t[0] == '#';
}

}  // namespace

std::vector<std::string> Editorial::EntryFiles(const std::string& main, const std::string& folder) {
    std::vector<std::string> files{main};
    std::error_code error;
    // The error code keeps a missing folder from throwing: it just adds no files.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return files;
    std::vector<std::string> more;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.path().extension() == ".tsv" && item.is_regular_file(error))
            more.push_back(item.path().string());
    }
    if (error) throw std::runtime_error("cannot list editorial folder " + folder);
    // A directory is listed in no fixed order; sorting makes the reading order, and with it the
    // place reported as first for a repeated word, the same on every run.
    std::sort(more.begin(), more.end());
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

Editorial Editorial::FromFiles(const std::vector<std::string>& files, const std::string& blocked) {
    Editorial e;
    std::ifstream words(blocked, std::ios::binary);
    if (!words) throw std::runtime_error("cannot read block list " + blocked);
    std::string line;
    while (std::getline(words, line)) {
        if (Comment(line)) continue;
        std::string_view word = text::Trim(line);
        // Comment has already skipped blank lines, so there is a first character to look at.
        const bool unaccepted = word.front() == '!';
        if (unaccepted) word = text::Trim(word.substr(1));
        std::u32string folded = text::Fold(text::Decode(word));
        // A marked word goes into both sets, so that Blocked finds it as well as Unaccepted.
        if (unaccepted) e.unaccepted_.insert(folded);
        e.blocked_.insert(std::move(folded));
    }
    std::map<std::u32string, std::string> givenAt;  // where each word was first given
    for (const std::string& entries : files) {
        std::ifstream in(entries, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read editorial data " + entries);
        for (int number = 1; std::getline(in, line); ++number) {
            if (Comment(line)) continue;
            std::vector<std::u32string> f = SplitOn(text::Decode(text::Trim(line)), U'\t');
            const std::string where = entries + ":" + std::to_string(number);
            if (!f.empty()) {
                // One map serves all the files, and the word is recorded before its kind of line
                // is known: a full entry and a "-" line for the same word also count as given
                // twice.
                auto [at, fresh] = givenAt.emplace(f[0], where);
                if (!fresh)
                    throw std::runtime_error(where + ": " + text::Encode(f[0]) +
                                             " is given twice (first at " + at->second + ")");
            }
            if (f.size() == 2 && f[1] == U"-") {
                e.rejected_.insert(f[0]);
                continue;
            }
            if (f.size() < 4 || f.size() > 5)
                throw std::runtime_error(where + ": expected 4 or 5 fields");
            EditorialEntry entry;
            entry.vowelled = f[1];
            entry.meaning = SplitOn(f[2], U'،');
            entry.clue = SplitOn(f[3], U'،');
            entry.everyday = f.size() == 5 && f[4] == U"everyday";
            // A blocked word in a meaning is mostly a homograph (بَغَى, wronged): the item goes,
            // its siblings say the same, and the build says so.
            for (auto* items : {&entry.meaning, &entry.clue}) {
                // Runs before the check for empty lists below, so an entry whose every meaning or
                // clue item is blocked fails the build instead of going in without one.
                std::erase_if(*items, [&](const std::u32string& item) {
                    if (!e.Blocked(item)) return false;
                    std::cerr << "levelgen: " << where
                              << ": item with a blocked word left out: " << text::Encode(item)
                              << "\n";
                    return true;
                });
            }
            // The key and the vowelled form must agree letter for letter once the marks are
            // removed, since look-ups use the plain form.
            if (text::Plain(entry.vowelled) != f[0])
                throw std::runtime_error(where + ": the vowelled form is not the word");
            if (std::string fault = vowelling::Fault(entry.vowelled); !fault.empty())
                throw std::runtime_error(where + ": " + fault);
            if (entry.meaning.empty() || entry.clue.empty())
                throw std::runtime_error(where + ": no meaning or no clue");
            for (const auto* items : {&entry.meaning, &entry.clue}) {
                // A fresh set for each list: an item may stand in both the meaning and the clue,
                // but not twice in one of them.
                std::set<std::u32string> keys;
                for (const std::u32string& item : *items) {
                    if (!keys.insert(text::ItemKey(item)).second)
                        throw std::runtime_error(where +
                                                 ": an item said twice: " + text::Encode(item));
                }
                if (std::string fault = vowelling::TextFault(*items); !fault.empty())
                    throw std::runtime_error(where + ": " + fault);
            }
            e.entries_[f[0]] = std::move(entry);
        }
    }
    return e;
}

// The pointer leads into this object's own map, so it is good only while the Editorial lives; null
// means the word has no entry.
const EditorialEntry* Editorial::Find(const std::u32string& plain) const {
    auto it = entries_.find(plain);
    return it == entries_.end() ? nullptr : &it->second;
}

// Expects a word that is already folded, unlike Blocked, which folds for itself. An article or a
// pronoun may be taken off, but not both from the same word.
bool Editorial::Unaccepted(std::u32string_view folded) const {
    if (unaccepted_.count(std::u32string(folded))) return true;
    for (std::u32string_view p : {U"ال", U"وال", U"فال", U"بال", U"كال", U"لل"}) {
        // At least two letters must remain after the prefix: with the two-letter article the word
        // needs four or more.
        if (folded.size() > p.size() + 1 && folded.substr(0, p.size()) == p &&
            unaccepted_.count(std::u32string(folded.substr(p.size()))))
            return true;
    }
    // With a pronoun after it the word reads the same (كسه، زبي); no clitic in front, since
    // وزنا and فزنا are common words.
    for (std::u32string_view s :
         {U"ي", U"ك", U"ه", U"ها", U"هم", U"هما", U"كم", U"كما", U"كن", U"هن", U"نا"}) {
        // The same floor of two letters at the other end: a three-letter word can lose a
        // one-letter pronoun, but not a two-letter one.
        if (folded.size() > s.size() + 1 && folded.substr(folded.size() - s.size()) == s &&
            unaccepted_.count(std::u32string(folded.substr(0, folded.size() - s.size()))))
            return true;
    }
    return false;
}

// The marks come off before the split and each token is folded after it, so one blocked word is
// enough to block a whole phrase.
bool Editorial::Blocked(std::u32string_view wordOrItem) const {
    for (const std::u32string& token : SplitOn(text::Plain(wordOrItem), U' ')) {
        std::u32string f = text::Fold(token);
        if (blocked_.count(f)) return true;
        // With a clitic or an article in front: والخمر، بالخمر.
        for (std::u32string_view p : {U"و", U"ف", U"ب", U"ل", U"ال", U"وال", U"بال", U"فال"}) {
            // At least three letters must remain here, so that a short word that merely begins
            // with one of these letters is not cut down to a chance match. Only one prefix is
            // taken off, which is why joined ones such as وال are listed beside و and ال.
            if (f.size() > p.size() + 2 && f.compare(0, p.size(), p) == 0 &&
                blocked_.count(f.substr(p.size())))
                return true;
        }
    }
    return false;
}
