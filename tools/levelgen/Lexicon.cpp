/*
 * Turns a thesaurus of synonym groups into playable words with a reading, a meaning and a clue,
 * plus the wider vocabulary of accepted spellings. Lexicon::Build drives a Builder: its
 * constructor parses the groups, Run sorts single-word members into vowelled readings and bare
 * spellings, settles one reading per spelling, then writes meanings, and Vocabulary merges what
 * Run left behind. Groups are passed around as indexes into groups_, so that vector must not
 * change after parsing. Reviewed entries take precedence over thesaurus data, and a word left
 * without a clue is dropped from the playable words.
 */
#include "Lexicon.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

#include "RootMatch.h"
#include "Speller.h"
#include "Text.h"

namespace {

// Lengths count the letters of the plain spelling, without vowel marks; both bounds are inclusive.
constexpr size_t kMinLetters = 3;
constexpr size_t kMaxLetters = 7;
// Limits for meanings drawn from the thesaurus: up to four items, of which up to two also serve as
// the clue, each item of at most three words. Reviewed entries are taken at the length they have.
constexpr size_t kMeaningItems = 4;
constexpr size_t kClueItems = 2;
constexpr size_t kItemWords = 3;

using vowelling::Pos;

struct Group {
    Pos pos;
    std::vector<std::u32string> members;  // cleaned; the headword first
};

// Keeps empty fields, so positions stay meaningful: "a||b" gives three parts and an empty line
// gives one empty part. The result is never empty, which lets callers read parts[0] unchecked.
std::vector<std::u32string> Split(std::u32string_view line, char32_t sep) {
    std::vector<std::u32string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = line.find(sep, start);
        parts.emplace_back(line.substr(start, at == std::u32string_view::npos ? at : at - start));
        if (at == std::u32string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// A thesaurus member as text: glosses in parentheses dropped, hyphens and runs of blanks one
// blank. Empty when anything but Arabic letters, marks and blanks is left.
std::u32string Clean(std::u32string_view raw) {
    std::u32string out;
    // Depth lets nested glosses close properly. An unclosed parenthesis swallows the rest of the
    // text, while a closing one without a partner reaches the letter test below and empties the
    // whole member.
    int depth = 0;
    for (char32_t c : raw) {
        if (c == U'(') ++depth;
        if (depth > 0) {
            if (c == U')') --depth;
            continue;
        }
        if (c == U'-' || c == U'\t' || c == U'|' || c == U'_' || c == 0xFEFF) c = U' ';
        // The stretching stroke is dropped, not turned into a blank, so a stretched spelling stays
        // one word.
        if (c == 0x0640) continue;
        // A blank is added only after a non-blank, which removes leading blanks and collapses
        // runs; the loop at the end removes the one that may trail.
        if (c == U' ') {
            if (!out.empty() && out.back() != U' ') out += c;
            continue;
        }
        if (!text::IsLetter(c) && !text::IsMark(c)) return {};
        out += c;
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

// A shadda alone does not count as vowelling: a word that carries only that mark is still treated
// as bare.
bool HasVowels(std::u32string_view w) {
    return std::any_of(w.begin(), w.end(),
                       [](char32_t c) { return text::IsMark(c) && c != 0x0651 && c != 0x0640; });
}

struct Reading {
    std::u32string vowelled;
    Pos pos;
    int count = 0;
    std::vector<size_t> groups;
};

// The format is one encoding line, then blocks: a head line "word|count" followed by that many
// group lines, each a part-of-speech label and its members split by bars. Throws when the file
// cannot be opened.
std::vector<Group> ReadGroups(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read thesaurus " + path);
    std::vector<Group> groups;
    std::string line;
    std::getline(in, line);  // encoding
    while (std::getline(in, line)) {
        std::u32string head = text::Decode(text::Trim(line));
        size_t bar = head.rfind(U'|');
        if (bar == std::u32string::npos) continue;
        // A count that is not a number reads as 0, so no group lines are taken and the next line
        // is tried as a head.
        int count = std::atoi(text::Encode(head.substr(bar + 1)).c_str());
        std::u32string headword = Clean(head.substr(0, bar));
        // The count is tested before the read, so the head line of the next block is not consumed.
        // A group line without members is skipped but still uses up one of the count.
        for (int n = 0; n < count && std::getline(in, line); ++n) {
            std::vector<std::u32string> parts = Split(text::Decode(text::Trim(line)), U'|');
            if (parts.size() < 2) continue;
            // Any label other than the verb one makes a noun group. Members that Clean rejected
            // stay in the list as empty strings, so code that walks the members has to skip them.
            Group g{parts[0] == U"(فعل)" ? Pos::Verb : Pos::Noun, {headword}};
            for (size_t i = 1; i < parts.size(); ++i) g.members.push_back(Clean(parts[i]));
            groups.push_back(std::move(g));
        }
    }
    return groups;
}

// Besides the length range, a word of five or more letters that opens with the article's two
// letters is refused; one of three or four letters passes, since there those letters may belong to
// the word itself.
bool PlayableLetters(const std::u32string& plain) {
    return plain.size() >= kMinLetters && plain.size() <= kMaxLetters && text::AllLetters(plain) &&
           !(plain.size() > 4 && plain.compare(0, 2, U"ال") == 0);
}

class Builder {
  public:
    explicit Builder(const LexiconSources& s) : s_(s), groups_(ReadGroups(s.thesaurus)) {}

    std::vector<LexiconWord> Run();
    std::vector<LexiconWord> Vocabulary(const std::vector<LexiconWord>& words) const;

  private:
    void CollectReadings();
    const Reading* Choose(const std::u32string& plain);
    bool ItemFits(const std::u32string& item, const std::u32string& word) const;
    void AddMeaning(LexiconWord& w, const std::vector<size_t>& groups);
    bool AddEditorial(LexiconWord& w, const EditorialEntry& e);

    // Held by reference, so the sources must outlive the Builder. The editorial, evidence and
    // speller pointers in it may be null, and each check that needs one is then skipped.
    const LexiconSources& s_;
    std::vector<Group> groups_;
    // Run keeps pointers into these lists, so nothing may be added once readings are being chosen.
    std::map<std::u32string, std::vector<Reading>> readings_;             // by plain
    std::map<std::pair<std::u32string, Pos>, std::vector<size_t>> bare_;  // unvowelled members
    // Filled from vowelled members only; tells whether a folded spelling stands for a single word.
    std::map<std::u32string, std::set<std::u32string>> plainsOfFold_;
    // The winning reading of each spelling. It must be complete before the first AddMeaning call,
    // which uses it to vowel bare items.
    std::map<std::pair<std::u32string, Pos>, std::u32string> chosen_;
};

void Builder::CollectReadings() {
    for (size_t gi = 0; gi < groups_.size(); ++gi) {
        const Group& g = groups_[gi];
        for (const std::u32string& m : g.members) {
            if (m.empty() || m.find(U' ') != std::u32string::npos) continue;
            // A bare member gives no reading, but its group can still supply a meaning, so only
            // the group index is kept.
            if (!HasVowels(m)) {
                std::u32string plain = text::Plain(m);
                if (PlayableLetters(plain)) bare_[{plain, g.pos}].push_back(gi);
                continue;
            }
            std::optional<std::u32string> v = vowelling::Normalise(m);
            if (!v || !vowelling::ReadsAs(*v, g.pos)) continue;
            std::u32string plain = text::Plain(*v);
            if (!PlayableLetters(plain)) continue;
            auto& list = readings_[plain];
            auto it = std::find_if(list.begin(), list.end(), [&](const Reading& r) {
                return r.vowelled == *v && r.pos == g.pos;
            });
            if (it == list.end()) {
                // The push may move the list's storage, so the iterator is taken afresh
                // afterwards.
                list.push_back({*v, g.pos, 0, {}});
                it = list.end() - 1;
            }
            ++it->count;
            it->groups.push_back(gi);
            plainsOfFold_[text::Fold(plain)].insert(plain);
        }
    }
}

// Counts shaddas with at least one letter after them; one on the last letter, with or without a
// vowel mark behind it, is not counted.
int InnerShaddas(std::u32string_view w) {
    int n = 0;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        bool lastLetter = true;
        for (size_t j = i + 1; j < w.size(); ++j) lastLetter &= text::IsMark(w[j]);
        n += w[i] == 0x0651 && !lastLetter;
    }
    return n;
}

// The reading met most often. A spelling that lacks only the final shadda counts with the full
// one; a doubled middle letter (a derived verb form) must be met twice as often as the plain
// form to win, since the plain reading is the common one.
const Reading* Builder::Choose(const std::u32string& plain) {
    auto it = readings_.find(plain);
    if (it == readings_.end()) return nullptr;
    std::vector<Reading>& list = it->second;
    // Counts are raised in place, so a second call for the same spelling would add them again.
    // With the full form met 2 times and the form lacking its final shadda 3 times, the full form
    // ends at 5 and the other stays at 3.
    for (Reading& r : list) {
        if (r.vowelled.size() < 2) continue;
        std::u32string cut = r.vowelled;
        size_t at = cut.rfind(U'\u0651');
        if (at == std::u32string::npos) continue;
        bool onLast = std::all_of(cut.begin() + static_cast<long>(at) + 1, cut.end(), text::IsMark);
        if (!onLast) continue;
        cut.erase(at, 1);
        for (const Reading& other : list) {
            if (&other != &r && other.pos == r.pos && other.vowelled == cut) r.count += other.count;
        }
    }
    const Reading* best = nullptr;
    // Doubling the plain side keeps the arithmetic in whole numbers: an inner-shadda form met 4
    // times weighs 4, as does a plain form met twice. Such ties go to the noun, then to the
    // spelling that sorts first, so the result does not depend on thesaurus order.
    auto weight = [](const Reading& r) { return r.count * (InnerShaddas(r.vowelled) ? 1 : 2); };
    for (const Reading& r : list) {
        if (!best || weight(r) > weight(*best) ||
            (weight(r) == weight(*best) && r.pos == Pos::Noun && best->pos == Pos::Verb) ||
            (weight(r) == weight(*best) && r.pos == best->pos && r.vowelled < best->vowelled))
            best = &r;
    }
    return best;
}

// Refuses an item that would give the word itself away under folding, has more than three words,
// is blocked, or holds a one-letter or misspelt token. Empty members fail here too.
bool Builder::ItemFits(const std::u32string& item, const std::u32string& word) const {
    std::u32string plain = text::Plain(item);
    if (plain.empty() || text::Fold(plain) == text::Fold(word)) return false;
    std::vector<std::u32string> tokens = Split(plain, U' ');
    if (tokens.size() > kItemWords) return false;
    if (s_.editorial && s_.editorial->Blocked(plain)) return false;
    for (const std::u32string& t : tokens) {
        if (t.size() < 2) return false;
        if (s_.speller && !s_.speller->Accepts(t)) return false;
    }
    return true;
}

// The meaning comes from the reading's own sense groups: the group whose items the other groups
// confirm most, then items met in two or more groups. Rotated copies of one group count once.
void Builder::AddMeaning(LexiconWord& w, const std::vector<size_t>& groups) {
    std::map<std::u32string, std::u32string> shown;  // folded → as shown
    std::vector<std::vector<std::u32string>> distinct;
    std::set<std::set<std::u32string>> seenSets;
    for (size_t gi : groups) {
        const Group& g = groups_[gi];
        // Comparing folded member sets ignores order, so the same group listed under another
        // headword adds no false support.
        std::set<std::u32string> members;
        for (const std::u32string& m : g.members) members.insert(text::Fold(m));
        if (!seenSets.insert(members).second) continue;
        std::vector<std::u32string> items;
        for (const std::u32string& raw : g.members) {
            if (!ItemFits(raw, w.plain)) continue;
            std::u32string item = raw;
            // A bare item borrows the reading chosen for that spelling and part of speech; without
            // one it stays bare.
            if (!HasVowels(item)) {
                auto known = chosen_.find({text::Plain(item), g.pos});
                if (known != chosen_.end()) item = known->second;
            }
            std::u32string f = text::Fold(item);
            if (std::find(items.begin(), items.end(), f) != items.end()) continue;
            items.push_back(f);
            // The first form met is shown, until a later group brings a vowelled form for one that
            // is still bare.
            auto& best = shown[f];
            if (best.empty() || (HasVowels(item) && !HasVowels(best))) best = item;
        }
        if (!items.empty()) distinct.push_back(std::move(items));
    }
    std::map<std::u32string, int> support;
    for (const auto& items : distinct) {
        for (const std::u32string& f : items) ++support[f];
    }
    // A group weighs the sum of its items' support. For groups {a, b} and {b, c, d}, b has support
    // 2 and the others 1, so the weights are 3 and 4 and the second leads. On a tie the earlier
    // group stays.
    const std::vector<std::u32string>* top = nullptr;
    int topWeight = -1;
    for (const auto& items : distinct) {
        int weight = 0;
        for (const std::u32string& f : items) weight += support[f];
        if (weight > topWeight) {
            topWeight = weight;
            top = &items;
        }
    }
    std::vector<std::u32string> order;
    if (top) order = *top;
    for (const auto& items : distinct) {
        for (const std::u32string& f : items) {
            if (support[f] >= 2 && std::find(order.begin(), order.end(), f) == order.end())
                order.push_back(f);
        }
    }
    // A word vowelled in part reads wrong, and a bare item beside vowelled ones looks unfinished:
    // both are left out.
    std::vector<std::u32string> even;
    for (const std::u32string& f : order) {
        if (vowelling::TextFault({shown[f]}).empty()) even.push_back(f);
    }
    // Judged after the faulty items are gone, so a faulty vowelled item cannot push out the bare
    // ones.
    bool anyVowelled = std::any_of(even.begin(), even.end(),
                                   [&](const std::u32string& f) { return HasVowels(shown[f]); });
    std::set<std::u32string> keys;
    std::vector<std::u32string> meaning, clue;
    for (const std::u32string& f : even) {
        if (meaning.size() >= kMeaningItems) break;
        const std::u32string& item = shown[f];
        if (anyVowelled && !HasVowels(item)) continue;
        if (!keys.insert(text::ItemKey(item)).second) continue;
        meaning.push_back(item);
        // An item that shares the word's root stays in the meaning but not in the clue, where it
        // would hint at the answer. If that holds for every item kept, the clue is empty and Run
        // drops the word.
        bool rooted = false;
        for (const std::u32string& t : Split(text::Plain(item), U' '))
            rooted |= SharesRoot(t, w.plain);
        if (!rooted && clue.size() < kClueItems) {
            clue.push_back(item);
            w.clueItems.push_back(f);
        }
    }
    std::u32string m, c;
    for (const std::u32string& i : meaning) m += (m.empty() ? U"" : U" - ") + i;
    for (const std::u32string& i : clue) c += (c.empty() ? U"" : U" - ") + i;
    w.meaning = text::Encode(m);
    w.clue = text::Encode(c);
}

// False when no clue is left.
bool Builder::AddEditorial(LexiconWord& w, const EditorialEntry& e) {
    w.vowelled = e.vowelled;
    w.everyday = e.everyday;
    w.reviewed = true;
    // The verb test comes first, so a reading that passes as both is filed as a verb.
    w.pos = vowelling::ReadsAs(e.vowelled, Pos::Verb) ? Pos::Verb : Pos::Noun;
    std::u32string m, c;
    for (const std::u32string& i : e.meaning) m += (m.empty() ? U"" : U" - ") + i;
    w.clueItems.clear();
    for (const std::u32string& i : e.clue) {
        bool rooted = false;
        for (const std::u32string& t : Split(text::Plain(i), U' '))
            rooted |= SharesRoot(t, w.plain);
        if (rooted) {
            std::cerr << "levelgen: editorial clue " << text::Encode(i) << " of "
                      << text::Encode(w.plain) << " shares its root; left out\n";
            continue;
        }
        c += (c.empty() ? U"" : U" - ") + i;
        w.clueItems.push_back(text::Fold(i));
    }
    w.meaning = text::Encode(m);
    w.clue = text::Encode(c);
    return !c.empty();
}

std::vector<LexiconWord> Builder::Run() {
    CollectReadings();
    // Readings are settled for the whole vocabulary before any meaning is written, because a
    // meaning may show the vowelled form of any other word.
    std::map<std::u32string, const Reading*> best;
    for (const auto& [plain, list] : readings_) {
        if (const Reading* r = Choose(plain)) {
            best[plain] = r;
            chosen_[{plain, r->pos}] = r->vowelled;
        }
    }
    std::vector<LexiconWord> words;
    std::set<std::u32string> done;
    for (const auto& [plain, r] : best) {
        if (s_.editorial && (s_.editorial->Blocked(plain) || s_.editorial->Rejected(plain)))
            continue;
        LexiconWord w;
        w.plain = plain;
        w.vowelled = r->vowelled;
        w.pos = r->pos;
        w.score = s_.evidence ? s_.evidence->FamilySize(plain) : 0;
        const EditorialEntry* e = s_.editorial ? s_.editorial->Find(plain) : nullptr;
        if (e) {
            if (!AddEditorial(w, *e)) continue;
        } else {
            // A copy, so that adding the bare groups leaves the stored reading as it was.
            std::vector<size_t> groups = r->groups;
            // Unvowelled members (headwords) of the same part of speech; through the folded
            // spelling only when it names no other word.
            auto bare = bare_.find({plain, r->pos});
            // An exact bare spelling wins. Otherwise groups are matched by folded spelling, and
            // only if one vowelled word has that fold; with two, the groups could belong to the
            // other word.
            if (bare == bare_.end() && plainsOfFold_[text::Fold(plain)].size() == 1) {
                for (const auto& [key, gs] : bare_) {
                    if (key.second == r->pos && text::Fold(key.first) == text::Fold(plain)) {
                        groups.insert(groups.end(), gs.begin(), gs.end());
                    }
                }
            } else if (bare != bare_.end()) {
                groups.insert(groups.end(), bare->second.begin(), bare->second.end());
            }
            AddMeaning(w, groups);
            if (w.clue.empty()) continue;
        }
        done.insert(plain);
        words.push_back(std::move(w));
    }
    // Reviewed words the thesaurus lacks.
    if (s_.editorial) {
        for (const auto& [plain, e] : s_.editorial->entries()) {
            if (done.count(plain) || s_.editorial->Blocked(plain)) continue;
            LexiconWord w;
            w.plain = plain;
            w.score = s_.evidence ? s_.evidence->FamilySize(plain) : 0;
            if (AddEditorial(w, e)) words.push_back(std::move(w));
        }
    }
    // Reviewed additions were appended at the end, so the sort puts the whole list into spelling
    // order.
    std::sort(words.begin(), words.end(),
              [](const LexiconWord& a, const LexiconWord& b) { return a.plain < b.plain; });
    return words;
}

}  // namespace

// Needs the maps that Run fills. Entries are keyed by spelling and part of speech, so one spelling
// can appear as both noun and verb. Meanings, clues and scores are not carried over.
std::vector<LexiconWord> Builder::Vocabulary(const std::vector<LexiconWord>& words) const {
    std::map<std::pair<std::u32string, Pos>, LexiconWord> all;
    auto add = [&](const std::u32string& plain, Pos pos, const std::u32string& vowelled,
                   bool reviewed) {
        LexiconWord& w = all[{plain, pos}];
        w.plain = plain;
        w.pos = pos;
        // The first non-empty reading stays unless a reviewed one arrives. A bare spelling passes
        // an empty reading, which leaves a known one alone and otherwise keeps the entry
        // unvowelled.
        if (w.vowelled.empty() || reviewed) w.vowelled = vowelled;
        w.reviewed |= reviewed;
    };
    for (const auto& [key, vowelled] : chosen_) add(key.first, key.second, vowelled, false);
    for (const auto& [key, groups] : bare_) add(key.first, key.second, {}, false);
    for (const LexiconWord& w : words) add(w.plain, w.pos, w.vowelled, w.reviewed);
    // Blocked words stay: they are no answers and no clues, but a swipe of one is still a word
    // (the marked ones leave the corpus later).
    std::vector<LexiconWord> out;
    for (auto& [key, w] : all) out.push_back(std::move(w));
    return out;
}

Lexicon Lexicon::Build(const LexiconSources& sources) {
    Builder b(sources);
    Lexicon lexicon;
    // Run has to come first: Vocabulary reads both its result and the readings it chose.
    lexicon.words_ = b.Run();
    lexicon.vocabulary_ = b.Vocabulary(lexicon.words_);
    return lexicon;
}
