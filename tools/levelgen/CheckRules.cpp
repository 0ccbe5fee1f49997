/*
 * Checks the stored rows of a campaign, its random sets, its texts and its corpus against the
 * content rules, and records the outcome in a Report. Content::Group gathers the rows into rounds,
 * and the rules that walk levels and sets read those maps, so it has to run before them. A rule is
 * a function over a const Content that reports a violation with Fail, a missed target with Miss
 * and a statistic with Figure. Limits brings an optional blocklist and maxUses; at zero the limits
 * on reuse are not enforced, though their figures are still written. All runs the rules in a fixed
 * order and calls NextRule after each, which is what lets Shown cap the messages by rule.
 */
#include "CheckRules.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "ContentRules.h"
#include "CorpusFigures.h"
#include "Editorial.h"
#include "RootMatch.h"
#include "Text.h"
#include "Vowelling.h"

namespace check_rules {
namespace {

// Caps only what Shown returns for one rule; the counts of violations and missed targets go on
// past it.
constexpr int kShownPerRule = 12;

// Decodes a stored wheel and drops its spaces, so that the size of the result is the number of
// letters on the wheel, whether or not they are stored apart.
std::u32string Letters(const std::string& stored) {
    std::u32string letters;
    for (char32_t c : text::Decode(stored)) {
        if (c != U' ') letters += c;
    }
    return letters;
}

// Each letter on the wheel pays for one use: a wheel with a single ا cannot spell a word with two.
// A letter the wheel lacks starts at 0 in the map and fails at its first use. Nothing is folded
// here, so a caller that wants أ and ا to match folds both arguments first.
bool SpelledFrom(const std::u32string& word, const std::u32string& wheel) {
    std::map<char32_t, int> left;
    for (char32_t c : wheel) ++left[c];
    for (char32_t c : word) {
        if (--left[c] < 0) return false;
    }
    return true;
}

// The items of a meaning or clue text.
std::vector<std::u32string> Items(const std::string& stored) {
    // Splits on a hyphen with a space on each side, so a hyphen inside a word does not divide it.
    // An empty text gives one empty item rather than none, and TextItems relies on that to report
    // it.
    std::vector<std::u32string> items;
    std::u32string t = text::Decode(stored);
    size_t start = 0;
    for (;;) {
        size_t at = t.find(U" - ", start);
        items.push_back(t.substr(start, at == std::u32string::npos ? at : at - start));
        if (at == std::u32string::npos) break;
        // Steps over the three characters of the separator: in "a - b" it is found at 1, and the
        // next item starts at 4.
        start = at + 3;
    }
    return items;
}

// The words of an item, marks dropped.
std::vector<std::u32string> Tokens(const std::u32string& item) {
    std::vector<std::u32string> tokens;
    std::u32string cur;
    // The space added at the end flushes the last word, so no separate step is needed after the
    // loop. Runs of spaces add nothing, since cur is then empty.
    for (char32_t c : item + U' ') {
        if (c == U' ') {
            if (!cur.empty()) tokens.push_back(text::Plain(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    return tokens;
}

// The words of an item as written, marks kept.
std::vector<std::u32string> VowelledTokens(const std::u32string& item) {
    std::vector<std::u32string> tokens;
    std::u32string cur;
    for (char32_t c : item + U' ') {
        if (c == U' ') {
            // Emptiness is tested after the punctuation is gone, so a lone sign gives no token.
            // The view points into cur, so the token has to be copied out before cur is cleared.
            std::u32string_view w = text::WithoutPunctuation(cur);
            if (!w.empty()) tokens.emplace_back(w);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return tokens;
}

// A word of a meaning or clue reads as one: a corpus word, with the punctuation of a sentence
// clue around it (قَالَ: لَا، «لِمَاذَا؟»), a bound preposition written with its tatweel (بِـ), or
// a word longer than any swipe, which the corpus does not hold (بِالْمَفَاتِيح).
bool TextWord(std::u32string_view token, const std::set<std::string>& corpus) {
    token = text::WithoutPunctuation(token);
    if (token.empty()) return true;  // an ellipsis standing for the answer
    // Tokens come without marks and tatweel: بِـ is left as ب.
    if (token.size() == 1) return std::u32string_view(U"بلك").find(token[0]) != token.npos;
    // Comes before the test of length: a long token gets past the corpus lookup below only if it
    // consists of letters.
    if (!text::AllLetters(token)) return false;
    // The corpus is keyed by folded spelling, so the token is folded for the lookup. Without the
    // length exemption a correct long word would be reported, because the corpus stops at
    // kMaxCorpusLetters.
    return token.size() > rules::kMaxCorpusLetters ||
           corpus.count(text::Encode(text::Fold(token))) > 0;
}

// A meaning item that is only the answer in its own plural (سَمَك: أَسْمَاك, بَقَر: أَبْقَار)
// explains nothing. Words come as Tokens() gives them: without marks, hamzas kept, so the
// verbal noun إِفْعَال (بَصَر: إِبْصَار) is told from the plural أَفْعَال.
bool OwnPlural(const std::u32string& token, const std::u32string& answer) {
    std::u32string t = token;
    // Drops the article so that a definite plural is recognised too. The length test leaves words
    // of four letters or fewer alone, where ال may belong to the word itself.
    if (t.size() > 4 && t.compare(0, 2, U"ال") == 0) t.erase(0, 2);
    std::u32string a = text::Fold(answer), base = a;
    if (!base.empty() && base.back() == U'ة') base.pop_back();
    // The broken plural of a three-letter answer: سمك gives أ, س, م, ا, ك, which is أسماك. This is
    // compared before t is folded, since the hamza's seat is what tells the plural from the verbal
    // noun.
    if (a.size() == 3 && t == std::u32string{U'أ', a[0], a[1], U'ا', a[2]}) return true;
    // The regular endings are compared folded on both sides: مهندس with ون matches مهندسون. A
    // final ة still there after folding has been taken off the base, as the plural ending replaces
    // it.
    t = text::Fold(t);
    for (std::u32string_view ending : {U"ات", U"ون", U"ين"}) {
        if (t == base + std::u32string(ending)) return true;
    }
    return false;
}

std::string Where(const char* kind, int key) {
    return std::string(kind) + " " + std::to_string(key);
}

// Every (where, word, vowelled) of the campaign and the sets.
template <typename Visit>
void EachWord(const Content& c, Visit visit) {
    // Levels come before sets, each in stored order. Callers that handle a word only at its first
    // row therefore name a level for a word that is in both.
    for (const StoredRow& row : c.levelRows) visit(Where("level", row.key), row);
    for (const StoredRow& row : c.setRows) visit(Where("set", row.key), row);
}

// An empty total gives 0.0 instead of a division by zero. The 100.0 keeps the division out of
// integers: 1 of 8 is 12.5 %.
std::string Percent(int n, int of) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f %%", of ? 100.0 * n / of : 0.0);
    return buffer;
}

std::string Fixed(double v, int digits = 2) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

// A key for comparing wheels: the same letters in another order give the same key. It is not
// folded, so a wheel with أ and one with ا count as different wheels.
std::u32string SortedLetters(const std::string& wheel) {
    std::u32string key = Letters(wheel);
    std::sort(key.begin(), key.end());
    return key;
}

// The word of a level that uses every letter of its wheel, or none.
const std::string* FullWord(const Round& round) {
    // Both sides are sorted and compared unfolded, so a word that matches the wheel only after
    // folding does not count as full. The pointer returned points into round.words and lasts only
    // as long as that vector is left unchanged.
    const std::u32string wheel = SortedLetters(round.wheel);
    for (const std::string& w : round.words) {
        std::u32string letters = text::Decode(w);
        std::sort(letters.begin(), letters.end());
        if (letters == wheel) return &w;
    }
    return nullptr;
}

}  // namespace

// Rebuilds both maps from the rows, clearing them first so that a second call does not add every
// word twice.
void Content::Group() {
    levels.clear();
    sets.clear();
    for (const StoredRow& row : levelRows) {
        // The first row of a key sets the round's world, pack and wheel, and later rows add only
        // their word. A later row that disagrees leaves no trace here, which is why RowsAgree
        // reads the rows themselves.
        auto [it, fresh] =
            levels.try_emplace(row.key, Round{row.key, row.world, row.pack, row.wheel, {}});
        it->second.words.push_back(row.word);
        (void)fresh;
    }
    for (const StoredRow& row : setRows) {
        // Sets have no world or pack; the zeros only fill the fields that Round shares with
        // levels.
        auto [it, fresh] = sets.try_emplace(row.key, Round{row.key, 0, 0, row.wheel, {}});
        it->second.words.push_back(row.word);
        (void)fresh;
    }
}

// messages_ and ruleOf_ run in parallel, one entry each for a message, so the two must always be
// pushed together: Shown looks up a message's rule by its index.
void Report::Fail(const std::string& message) {
    ++violations_;
    messages_.push_back("violation: " + message);
    ruleOf_.push_back(rule_);
}

// Counted apart from violations, so that a caller can treat a missed target more mildly than a
// broken rule.
void Report::Miss(const std::string& message) {
    ++missed_;
    messages_.push_back("target missed: " + message);
    ruleOf_.push_back(rule_);
}

// Returns the first kShownPerRule messages of each rule in the order they were recorded. With 20
// messages from one rule and 3 from another it returns 15, so a rule that fails everywhere cannot
// crowd out the rest.
std::vector<std::string> Report::Shown() const {
    std::vector<std::string> shown;
    std::map<int, int> ofRule;
    for (size_t i = 0; i < messages_.size(); ++i) {
        // The count is raised after the comparison, so messages 0 to 11 of a rule pass and the
        // thirteenth is the first left out. It rises for hidden messages too, which does no harm.
        if (ofRule[ruleOf_[i]]++ < kShownPerRule) shown.push_back(messages_[i]);
    }
    return shown;
}

// Searches every recorded message, including those that Shown leaves out, and the prefix
// "violation: " or "target missed: " is part of the text searched.
bool Report::Says(const std::string& text) const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

// Reads the raw rows, because Group keeps one wheel, world and pack for each round and would hide
// a disagreement. Every later row is compared with the first of its key, so one odd first row
// makes all the others report.
void RowsAgree(const Content& c, Report& r) {
    std::map<int, const StoredRow*> firstOf;
    std::map<int, std::set<std::string>> wordsOf;
    for (const StoredRow& row : c.levelRows) {
        const std::string where = Where("level", row.key);
        // The map holds pointers into c.levelRows, which stay valid because the content is const
        // throughout.
        auto [it, fresh] = firstOf.try_emplace(row.key, &row);
        if (!fresh) {
            if (it->second->world != row.world || it->second->pack != row.pack)
                r.Fail(where + " appears in two packs");
            if (it->second->wheel != row.wheel) r.Fail(where + ": rows disagree on the wheel");
        }
        if (!wordsOf[row.key].insert(row.word).second)
            r.Fail(where + ": repeated answer " + row.word);
    }
    // Level numbers and set ids are separate series that may use the same integers. Without
    // clearing, set 5 would be compared with the wheel and words of level 5.
    firstOf.clear();
    wordsOf.clear();
    for (const StoredRow& row : c.setRows) {
        const std::string where = Where("set", row.key);
        auto [it, fresh] = firstOf.try_emplace(row.key, &row);
        if (!fresh && it->second->wheel != row.wheel)
            r.Fail(where + ": rows disagree on the wheel");
        if (!wordsOf[row.key].insert(row.word).second)
            r.Fail(where + ": repeated word " + row.word);
    }
}

// Walks the levels in ascending number, as the map orders them, and holds the previous number and
// pack to compare with. Numbers have to run from 1 without gaps, packs may only stay or rise by
// one, and each level has to fit the wheel, answer and pack ranges of its group.
void CampaignShape(const Content& c, Report& r) {
    int expected = 1, lastPack = 0;
    std::map<int, std::pair<int, int>> packsOf;  // group: first and last pack
    std::map<int, std::string> summary;
    for (const auto& [number, level] : c.levels) {
        const std::string where = Where("level", number);
        if (number != expected) r.Fail("level numbers do not run on at " + std::to_string(number));
        // Resumes from the number found, not the one expected, so a gap is reported once: levels
        // 1, 2, 5, 6 give one message, at 5.
        expected = number + 1;
        if (level.pack < lastPack) r.Fail(where + " goes back a pack");
        // lastPack starts at 0, so a campaign that opens with pack 2 is told that pack 1 is
        // missing. A step from pack 3 to 5 names pack 4.
        if (level.pack != lastPack && level.pack != lastPack + 1)
            r.Fail("pack " + std::to_string(lastPack + 1) + " is missing");
        lastPack = level.pack;
        // Worlds count from 1 and index kGroups from 0, so the range has to be checked before the
        // lookup below. A level with an unknown world skips the remaining tests and is not entered
        // in packsOf.
        if (level.world < 1 || level.world > static_cast<int>(rules::kGroups.size())) {
            r.Fail(where + " has world " + std::to_string(level.world));
            continue;
        }
        const rules::Group& g = rules::kGroups[static_cast<size_t>(level.world - 1)];
        // A lastPack of 0 marks a group without an upper end, so only its first pack is checked.
        if (level.pack < g.firstPack || (g.lastPack && level.pack > g.lastPack))
            r.Fail("pack " + std::to_string(level.pack) + " lies outside group " +
                   std::to_string(g.world));
        const int wheel = static_cast<int>(Letters(level.wheel).size());
        const int answers = static_cast<int>(level.words.size());
        if (wheel < g.minWheel || wheel > g.maxWheel)
            r.Fail(where + " has a wheel of " + std::to_string(wheel));
        if (answers < g.minAnswers || answers > g.maxAnswers)
            r.Fail(where + " has " + std::to_string(answers) + " answers");
        // A group's first level enters its pack as both ends of the range; the two lines after it
        // widen the range for later levels.
        auto [packs, fresh] = packsOf.try_emplace(level.world, level.pack, level.pack);
        packs->second.first = std::min(packs->second.first, level.pack);
        packs->second.second = std::max(packs->second.second, level.pack);
        (void)fresh;
    }
    // Goes by the rules' groups, not the levels found, so a group with no level at all is reported
    // too. The loop above can only judge levels that exist. The last pack is compared only where
    // the group has a fixed one.
    for (const rules::Group& g : rules::kGroups) {
        auto p = packsOf.find(g.world);
        if (p == packsOf.end() || p->second.first != g.firstPack ||
            (g.lastPack && p->second.second != g.lastPack)) {
            r.Fail("group " + std::to_string(g.world) + " holds packs " +
                   (p == packsOf.end() ? std::string("none")
                                       : std::to_string(p->second.first) + "-" +
                                             std::to_string(p->second.second)));
        }
    }
    for (const rules::Group& g : rules::kGroups) {
        int levels = 0, rows = 0;
        for (const auto& [number, level] : c.levels) {
            if (level.world != g.world) continue;
            ++levels;
            rows += static_cast<int>(level.words.size());
        }
        r.Figure("group " + std::to_string(g.world) + ": " + std::to_string(levels) + " levels, " +
                 std::to_string(rows) + " answers");
    }
}

// Checks both ways: every id in the ranges needs a set, and every set needs an id in the ranges. A
// set's wheel has as many letters as its range says. The limit on words in a set holds only when
// maxUses is above zero.
void SetShape(const Content& c, const Limits& l, Report& r) {
    std::set<int> known;
    for (const rules::SetRange& range : rules::kSetRanges) {
        int words = 0, most = 0;
        std::set<std::u32string> wheels;
        for (int id = range.first; id <= range.last; ++id) {
            // Recorded before the lookup, so known holds the ids the rules allow, whether or not a
            // set exists for them.
            known.insert(id);
            auto it = c.sets.find(id);
            if (it == c.sets.end()) {
                r.Fail("set " + std::to_string(id) + " is missing");
                continue;
            }
            const int letters = static_cast<int>(Letters(it->second.wheel).size());
            if (letters != range.length)
                r.Fail("set " + std::to_string(id) + " has a wheel of " + std::to_string(letters));
            const int n = static_cast<int>(it->second.words.size());
            // The game deals a random part of a larger set: its base word could be left out.
            if (n > rules::kSetWords && l.maxUses > 0)
                r.Fail("set " + std::to_string(id) + " holds " + std::to_string(n) +
                       " words, more than a round deals");
            words += n;
            most = std::max(most, n);
            // Counts wheels by their sorted letters, so two sets that only arrange the same
            // letters differently count as one distinct wheel.
            wheels.insert(SortedLetters(it->second.wheel));
        }
        // Both ends belong to the range, hence the 1: ids 10 to 19 are 10 sets. The mean divides
        // by this number, so a missing set lowers it.
        const int sets = range.last - range.first + 1;
        r.Figure("sets of " + std::to_string(range.length) + " letters: ids " +
                 std::to_string(range.first) + "-" + std::to_string(range.last) + ", " +
                 std::to_string(wheels.size()) + " distinct wheels, " +
                 Fixed(static_cast<double>(words) / sets, 1) + " words a set (at most " +
                 std::to_string(most) + ")");
    }
    for (const auto& [id, set] : c.sets) {
        if (!known.count(id)) r.Fail("set " + std::to_string(id) + " lies outside the ranges");
    }
}

// Each corpus row has to agree with itself: the key is the spelling folded, and the reading
// without its marks is the spelling. The lookups in AnswerWords and TextItems go by the folded
// form, so a key that is not folded would make its word impossible to find.
void CorpusWords(const Content& c, const Limits& l, Report& r) {
    CorpusFigures figures;
    for (const CorpusRow& row : c.corpusRows) {
        const std::u32string key = text::Decode(row.key), spelling = text::Decode(row.spelling);
        if (!text::AllLetters(spelling) || spelling.size() < rules::kMinCorpusLetters ||
            spelling.size() > rules::kMaxCorpusLetters)
            r.Fail("corpus word not 2 to 8 letters: " + row.spelling);
        if (text::Fold(spelling) != key)
            r.Fail("corpus key is not its spelling folded: " + row.spelling);
        // An empty reading is allowed and only counted, since a corpus word need not have one.
        if (!row.reading.empty() && text::Plain(row.reading) != row.spelling)
            r.Fail("corpus reading " + row.reading + " is not of " + row.spelling);
        // The blocklist is optional, so the pointer is tested before each use; without one, this
        // rule is not applied.
        if (l.blocked && l.blocked->Unaccepted(key))
            r.Fail("corpus pays a swipe of " + row.key + ", a marked word");
        figures.Count(spelling, row.evidence, !row.reading.empty());
    }
    // The figures write themselves as a block of text to a stream. It is taken apart again so that
    // each line becomes a Figure of its own, with its indent dropped and blank lines left out.
    std::ostringstream out;
    figures.Write(out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos) r.Figure(line.substr(start));
    }
}

// Goes through every stored meaning and clue, including those of words that are no answer in a
// level or set. ShownTexts, in contrast, looks only at the texts of answers.
void TextItems(const Content& c, const Limits& l, Report& r) {
    auto check = [&](const char* what, const std::string& word, const std::string& t) {
        // Tested on the whole text, before it is divided into items, so it gives one message for a
        // text however many bars it holds.
        if (t.find('|') != std::string::npos)
            r.Fail(std::string(what) + " of " + word + " holds a raw |");
        for (const std::u32string& item : Items(t)) {
            const std::string shown = text::Encode(item);
            // An opening bracket rules an item out even when its words are in the corpus. The
            // continue keeps an item already reported from being reported again by the tests
            // below.
            if (item.empty() || item.find(U'(') != std::u32string::npos) {
                r.Fail(std::string(what) + " of " + word + " has an item that is no word: '" +
                       shown + "'");
                continue;
            }
            for (const std::u32string& token : Tokens(item)) {
                if (!TextWord(token, c.corpus)) {
                    r.Fail(std::string(what) + " of " + word +
                           " has an item that is no word: " + shown);
                    // One bad token is enough to condemn the item, so it is reported once. Only
                    // the token loop ends here; the blocklist test below still sees the item.
                    break;
                }
            }
            // The blocklist gets the whole item, not its tokens, with marks as stored.
            if (l.blocked && l.blocked->Blocked(item))
                r.Fail(std::string(what) + " of " + word + " uses a blocked word: " + shown);
        }
    };
    for (const auto& [word, meaning] : c.meanings) check("meaning", word, meaning);
    for (const auto& [word, clue] : c.clues) check("clue", word, clue);
}

// Checks each answer where it stands: its letters against the wheel of its round, and its vowelled
// form, meaning, clue, corpus entry and blocklist standing. It runs for every row, so a word
// without a clue that is in three levels gives three messages, each with its place.
void AnswerWords(const Content& c, const Limits& l, Report& r) {
    int unspelt = 0, unvowelled = 0;
    // The wheels come from the grouped rounds, so a row is judged by its round's wheel and not by
    // its own copy. If Group had not run, the lookups at the end would give empty wheels and every
    // answer would fail.
    std::map<int, std::string> wheelOfLevel, wheelOfSet;
    for (const auto& [key, round] : c.levels) wheelOfLevel[key] = round.wheel;
    for (const auto& [key, round] : c.sets) wheelOfSet[key] = round.wheel;
    auto check = [&](const std::string& where, const StoredRow& row, const std::string& stored) {
        const std::u32string w = text::Decode(row.word), wheel = Letters(stored);
        if (w.size() < rules::kMinAnswerLetters || !text::AllLetters(w))
            r.Fail(where + ": answer too short or not letters: " + row.word);
        // The looser test comes first, so an answer gets one message, either for letters the wheel
        // lacks or for letters that match only folded. For أمل, a wheel with ا in place of أ
        // passes the first test and fails the second.
        if (!SpelledFrom(text::Fold(w), text::Fold(wheel))) {
            r.Fail(where + ": " + row.word + " not spelled from wheel");
        } else if (!SpelledFrom(w, wheel)) {
            // The answer check folds, but the preview shows the letters swiped: a wheel of ا
            // for an answer of أ shows the player a misspelt word.
            ++unspelt;
            r.Fail(where + ": " + row.word + " not spelled letter for letter from wheel " +
                   text::Encode(wheel));
        }
        // The vowelled form has to be this very word once its marks are removed. Only then does it
        // make sense to ask vowelling::Fault about the marks, as its verdict on another word would
        // say nothing of this answer.
        if (row.vowelled.empty() || text::Plain(row.vowelled) != row.word) {
            r.Fail(where + ": vowelled form of " + row.word + " missing or different");
        } else if (std::string fault = vowelling::Fault(text::Decode(row.vowelled));
                   !fault.empty()) {
            ++unvowelled;
            r.Fail(where + ": vowelled form " + row.vowelled + ": " + fault);
        }
        auto m = c.meanings.find(row.word);
        // An entry that exists but is empty counts as missing, here and for the clue below.
        if (m == c.meanings.end() || m->second.empty()) r.Fail(where + ": no meaning: " + row.word);
        auto cl = c.clues.find(row.word);
        if (cl == c.clues.end() || cl->second.empty()) r.Fail(where + ": no clue: " + row.word);
        if (!c.corpus.count(text::Encode(text::Fold(w))))
            r.Fail(where + ": not in the corpus: " + row.word);
        if (l.blocked && l.blocked->Blocked(w))
            r.Fail(where + ": blocked word as an answer: " + row.word);
    };
    for (const StoredRow& row : c.levelRows)
        check(Where("level", row.key), row, wheelOfLevel[row.key]);
    for (const StoredRow& row : c.setRows) check(Where("set", row.key), row, wheelOfSet[row.key]);
    r.Figure("answers the wheel spells only folded (alef seats, ى/ي): " + std::to_string(unspelt) +
             "; answers without full vowelling: " + std::to_string(unvowelled));
}

// Looks at the items of one text beside each other: an item given twice, uneven vowelling and, in
// meanings only, an item that is just the answer's plural. Each fault found adds to uneven, so one
// text can count several times.
void ShownTexts(const Content& c, Report& r) {
    std::set<std::string> done;
    int uneven = 0;
    auto check = [&](const char* what, const std::string& word, const std::string& t) {
        const std::vector<std::u32string> items = Items(t);
        std::map<std::u32string, std::u32string> seen;
        const std::u32string answer = text::Decode(word);
        for (const std::u32string& item : items) {
            for (const std::u32string& token : Tokens(item)) {
                // Clues are left out of this test; CluesHide judges them by the stricter rule of a
                // shared root.
                if (std::string(what) == "meaning" && OwnPlural(token, answer)) {
                    ++uneven;
                    r.Fail("meaning of " + word + " names it by its plural: " + text::Encode(item));
                }
            }
            // Items are compared by text::ItemKey rather than as stored. The map keeps the first
            // item as written, so that the message can show both versions side by side.
            auto [it, fresh] = seen.try_emplace(text::ItemKey(item), item);
            if (!fresh) {
                ++uneven;
                r.Fail(std::string(what) + " of " + word + " says one item twice: " +
                       text::Encode(it->second) + ", " + text::Encode(item));
            }
        }
        if (std::string fault = vowelling::TextFault(items); !fault.empty()) {
            ++uneven;
            r.Fail(std::string(what) + " of " + word + " has " + fault);
        }
    };
    EachWord(c, [&](const std::string&, const StoredRow& row) {
        // The meaning and clue hang on the word and not on the row, so an answer in ten levels has
        // its texts checked once.
        if (!done.insert(row.word).second) return;
        if (auto m = c.meanings.find(row.word); m != c.meanings.end())
            check("meaning", row.word, m->second);
        if (auto cl = c.clues.find(row.word); cl != c.clues.end())
            check("clue", row.word, cl->second);
    });
    r.Figure("answers' meanings or clues with a repeated, unevenly vowelled or self-naming item: " +
             std::to_string(uneven));
}

// A clue must give away neither the answer nor its root. The rows are not reduced to distinct
// words, so the messages name each round where the clue would appear and the figure counts each
// appearance.
void CluesHide(const Content& c, Report& r) {
    int rooted = 0;
    EachWord(c, [&](const std::string& where, const StoredRow& row) {
        auto cl = c.clues.find(row.word);
        if (cl == c.clues.end()) return;
        // Looks for the answer in the unmarked clue as a whole, so it is found inside a longer
        // word as well: باب is found in بابه. Such a clue is not tested for roots any more, which
        // saves a second message about the same fault.
        if (text::Plain(cl->second).find(row.word) != std::string::npos) {
            r.Fail(where + ": clue contains the word: " + row.word);
            return;
        }
        const std::u32string w = text::Decode(row.word);
        for (const std::u32string& item : Items(cl->second)) {
            bool shares = false;
            // Gathers the result over all words of the item, so an item with two related words is
            // reported once.
            for (const std::u32string& t : Tokens(item)) shares |= SharesRoot(t, w);
            if (shares) {
                ++rooted;
                r.Fail(where + ": clue of " + row.word + " shares its root: " + text::Encode(item));
            }
        }
    });
    r.Figure("clues sharing a root: " + std::to_string(rooted));
}

// Checks the answers of one round against each other: two that swipe alike, a clue that names
// another answer, and a clue item that serves two answers. The same pair in different rounds is no
// fault here, so keys and clueOwner start empty for each round.
void Together(const Content& c, Report& r) {
    int folded = 0, sharedClues = 0, naming = 0;
    auto check = [&](const std::string& where, const std::vector<std::string>& words) {
        std::map<std::u32string, std::string> keys, clueOwner;
        for (const std::string& word : words) {
            // Keeps the first word for each swipe key. Two answers with one key could not be told
            // apart by the swipe, and the message names both.
            auto [it, fresh] = keys.try_emplace(text::SwipeKey(text::Decode(word)), word);
            if (!fresh) {
                ++folded;
                r.Fail(where + ": " + it->second + " and " + word + " fold to the same letters");
            }
            auto cl = c.clues.find(word);
            if (cl == c.clues.end()) continue;
            for (const std::u32string& item : Items(cl->second)) {
                for (const std::u32string& token : Tokens(item)) {
                    const std::string named = text::Encode(token);
                    // The answer's own name is passed over here because CluesHide covers it. The
                    // token carries no marks, so it can be compared directly with the stored
                    // answers.
                    if (named != word &&
                        std::find(words.begin(), words.end(), named) != words.end()) {
                        ++naming;
                        r.Fail(where + ": the clue of " + word + " names the answer " + named);
                    }
                }
                // The first answer to use an item owns it for the round. A repeat within the same
                // answer's clue is let through, as ShownTexts reports it.
                auto [owner, first] = clueOwner.try_emplace(text::Fold(item), word);
                if (!first && owner->second != word) {
                    ++sharedClues;
                    r.Fail(where + ": " + owner->second + " and " + word + " share the clue " +
                           text::Encode(item));
                }
            }
        }
    };
    for (const auto& [key, level] : c.levels) check(Where("level", key), level.words);
    for (const auto& [key, set] : c.sets) check(Where("set", key), set.words);
    r.Figure("folded duplicates: " + std::to_string(folded) +
             "; clues shared in a level: " + std::to_string(sharedClues) +
             "; clues naming another answer of theirs: " + std::to_string(naming));
}

// Every level and set needs a word that uses all letters of its wheel. For a set whose wheel
// SetShape has accepted, this is the same as holding a word of the set's length.
void FullWheel(const Content& c, Report& r) {
    int full = 0;
    for (const auto& [key, level] : c.levels) {
        if (FullWord(level))
            ++full;
        else
            r.Fail(Where("level", key) + ": no answer uses every letter of the wheel " +
                   level.wheel);
    }
    r.Figure("full-wheel levels: " + std::to_string(full) + " of " +
             std::to_string(c.levels.size()));
    int holding = 0;
    for (const auto& [key, set] : c.sets) {
        if (FullWord(set))
            ++holding;
        else
            r.Fail(Where("set", key) + ": no word of the set's length (all of the wheel " +
                   set.wheel + ")");
    }
    r.Figure("random sets holding a word of their length: " + std::to_string(holding) + " of " +
             std::to_string(c.sets.size()));
}

void IdleLetters(const Content& c, Report& r) {
    int idle = 0;
    auto check = [&](const std::string& where, const Round& round) {
        std::map<char32_t, int> unused;
        for (char32_t ch : Letters(round.wheel)) ++unused[ch];
        for (const std::string& w : round.words) {
            std::map<char32_t, int> need;
            for (char32_t ch : text::Decode(w)) ++need[ch];
            for (const auto& [ch, n] : need) unused[ch] = std::max(0, unused[ch] - n);
        }
        // The map can also hold letters at zero, among them letters that a word asked for and the
        // wheel does not have; these are passed over.
        for (const auto& [ch, n] : unused) {
            if (!n) continue;
            idle += n;
            r.Fail(where + ": the wheel letter " + text::Encode(std::u32string(1, ch)) +
                   " is in no answer");
        }
    };
    for (const auto& [key, level] : c.levels) check(Where("level", key), level);
    for (const auto& [key, set] : c.sets) check(Where("set", key), set);
    r.Figure("idle wheel letters: " + std::to_string(idle));
}

// Two levels are identical when they have the same answers in any order, whatever their wheels or
// packs.
void IdenticalLevels(const Content& c, const Limits& l, Report& r) {
    std::map<std::vector<std::string>, int> firstWith;
    int identical = 0;
    for (const auto& [key, level] : c.levels) {
        // Sorts a copy, so that the level itself keeps the order of its rows.
        std::vector<std::string> words = level.words;
        std::sort(words.begin(), words.end());
        // The earliest level stays in the map: if levels 4, 9 and 20 are alike, both 9 and 20 are
        // reported against 4.
        auto [it, fresh] = firstWith.try_emplace(words, key);
        if (fresh) continue;
        ++identical;
        if (l.maxUses > 0)
            r.Fail(Where("level", key) + " has the answers of level " + std::to_string(it->second));
    }
    r.Figure("levels with the answers of an earlier one: " + std::to_string(identical));
}

// Compares each level with a sliding window of those just before it. Sharing two or more answers
// makes a near repeat; in the first group that is a violation, elsewhere it only counts towards a
// permitted share.
void NearRepeats(const Content& c, const Limits& l, Report& r) {
    std::vector<const Round*> recent;
    int near = 0, firstGroup = 0;
    for (const auto& [key, level] : c.levels) {
        bool crowded = false;
        for (const Round* before : recent) {
            int shared = 0;
            // Counts words of this level that the earlier one also has. The comparison with 0
            // makes each word count once, even if the earlier level repeats it.
            for (const std::string& w : level.words)
                shared += std::count(before->words.begin(), before->words.end(), w) > 0;
            if (shared < 2) continue;
            crowded = true;
            // The first group plays to children: there not even one.
            if (level.world == rules::kGroups[0].world && l.maxUses > 0) {
                ++firstGroup;
                r.Fail(Where("level", key) + " shares " + std::to_string(shared) +
                       " answers with level " + std::to_string(before->key));
            }
        }
        // Adds one for the level however many levels in the window it resembles, so near can be
        // set against the number of levels.
        near += crowded;
        recent.push_back(&level);
        // The level joins the window after its own comparison, so it is not compared with itself.
        // Dropping the oldest entry keeps at most kRecentLevels before the next one. The pointers
        // lead into c.levels, whose entries do not move.
        if (recent.size() > static_cast<size_t>(rules::kRecentLevels)) recent.erase(recent.begin());
    }
    const int levels = static_cast<int>(c.levels.size());
    r.Figure("levels sharing 2 answers with one of the " + std::to_string(rules::kRecentLevels) +
             " before: " + std::to_string(near) + " (" + Percent(near, levels) +
             "), in the first group " + std::to_string(firstGroup));
    // Compares in thousandths by multiplying, which avoids rounding and a division by zero when
    // there are no levels. Were the limit 50 per mille, 50 of 1000 levels would pass and 51 would
    // miss it.
    if (l.maxUses > 0 && near * 1000 > rules::kMaxNearRepeatsPerMille * levels)
        r.Miss(std::to_string(near) + " levels share 2 answers with one of the " +
               std::to_string(rules::kRecentLevels) + " before (at most " +
               Fixed(rules::kMaxNearRepeatsPerMille / 10.0, 1) + " %)");
}

// Groups level numbers by wheel, then asks two things of each wheel: how many levels use it, and
// how far apart they lie. Both are targets, not hard rules, and are only counted when maxUses is
// zero.
void WheelReuse(const Content& c, const Limits& l, Report& r) {
    std::map<std::u32string, std::vector<int>> levelsOf;
    // The levels are visited in ascending number, so each list is sorted without further work; the
    // gap test below depends on it.
    for (const auto& [key, level] : c.levels) levelsOf[SortedLetters(level.wheel)].push_back(key);
    int overused = 0, close = 0;
    for (const auto& [wheel, keys] : levelsOf) {
        if (keys.size() > static_cast<size_t>(rules::kMaxWheelUses)) {
            ++overused;
            if (l.maxUses > 0)
                r.Miss("the wheel of level " + std::to_string(keys[0]) + " is that of " +
                       std::to_string(keys.size()) + " levels");
        }
        // Only neighbours in the list need comparing, since any wider pair is further apart. A
        // distance of exactly kWheelGap is allowed, and a wheel with one level skips the loop.
        for (size_t i = 1; i < keys.size(); ++i) {
            if (keys[i] - keys[i - 1] >= rules::kWheelGap) continue;
            ++close;
            if (l.maxUses > 0)
                r.Miss("level " + std::to_string(keys[i]) + " has the wheel of level " +
                       std::to_string(keys[i - 1]) + ", fewer than " +
                       std::to_string(rules::kWheelGap) + " levels before");
        }
    }
    r.Figure("campaign wheels: " + std::to_string(levelsOf.size()) + " distinct; in more than " +
             std::to_string(rules::kMaxWheelUses) + " levels: " + std::to_string(overused) +
             "; back within " + std::to_string(rules::kWheelGap) +
             " levels: " + std::to_string(close));
}

// Counts in how many levels each word is an answer, over the whole campaign, its opening packs and
// its first group. Going over the campaign limit misses a target, while the two stricter counts
// for the start are violations.
void WordUses(const Content& c, const Limits& l, Report& r) {
    std::map<std::string, int> uses, opening, firstGroup;
    for (const auto& [key, level] : c.levels) {
        for (const std::string& w : level.words) {
            ++uses[w];
            // The three counts overlap: a word in a first-group level of an opening pack is added
            // to all of them.
            if (level.pack <= rules::kOpeningPacks) ++opening[w];
            if (level.world == rules::kGroups[0].world) ++firstGroup[w];
        }
    }
    std::pair<std::string, int> most{"", 0}, mostOpening{"", 0};
    for (const auto& [w, n] : uses) {
        // Strictly more is needed to replace the leader, so in a tie the word that sorts first
        // stays and the figure comes out the same on every run.
        if (n > most.second) most = {w, n};
        if (l.maxUses > 0 && n > l.maxUses)
            r.Miss(w + " is an answer in " + std::to_string(n) + " campaign levels");
    }
    for (const auto& [w, n] : opening) {
        if (n > mostOpening.second) mostOpening = {w, n};
        if (l.maxUses > 0 && n > rules::kOpeningUses)
            r.Fail(w + " is an answer in " + std::to_string(n) + " levels of the first " +
                   std::to_string(rules::kOpeningPacks) + " packs");
    }
    for (const auto& [w, n] : firstGroup) {
        if (l.maxUses > 0 && n > rules::kFirstGroupUses)
            r.Fail(w + " is an answer in " + std::to_string(n) + " levels of group " +
                   std::to_string(rules::kGroups[0].world));
    }
    r.Figure("most repeated campaign answer: " + most.first + " (" + std::to_string(most.second) +
             " levels); in the first " + std::to_string(rules::kOpeningPacks) +
             " packs: " + mostOpening.first + " (" + std::to_string(mostOpening.second) + ")");
}

// Limits how many sets of one length may hold the same word. Counting starts afresh for each
// range, so a word is weighed only against the sets a player can meet at that length.
void SetShare(const Content& c, const Limits& l, Report& r) {
    for (const rules::SetRange& range : rules::kSetRanges) {
        // The cap follows from the number of ids in the range, not from the sets found, so a
        // missing set does not lower it.
        const int sets = range.last - range.first + 1, cap = rules::MaxSetUses(sets);
        std::map<std::string, int> uses;
        // Starts at the first existing id at or above the range's beginning and stops past its
        // end, so gaps in the ids need no special care.
        for (auto it = c.sets.lower_bound(range.first);
             it != c.sets.end() && it->first <= range.last; ++it) {
            for (const std::string& w : it->second.words) ++uses[w];
        }
        std::pair<std::string, int> most{"", 0};
        for (const auto& [w, n] : uses) {
            if (n > most.second) most = {w, n};
            if (l.maxUses > 0 && n > cap)
                r.Miss(w + " is a word of " + std::to_string(n) + " of the " +
                       std::to_string(sets) + " sets of " + std::to_string(range.length) +
                       " letters");
        }
        r.Figure("sets of " + std::to_string(range.length) + " letters: most common word " +
                 most.first + " in " + std::to_string(most.second) + " (at most " +
                 std::to_string(cap) + ")");
    }
}

// Measures whether the campaign gets harder in two ways: answers should grow longer from group to
// group, and within a group the later half should use rarer words. Both are targets, and unlike
// the reuse limits they are judged whatever maxUses is.
void Difficulty(const Content& c, Report& r) {
    std::map<int, std::pair<int, int>> letters;  // group: letters, answers
    std::map<int, std::pair<double, int>> wheels;
    for (const auto& [key, level] : c.levels) {
        for (const std::string& w : level.words) {
            letters[level.world].first += static_cast<int>(text::Decode(w).size());
            ++letters[level.world].second;
        }
        wheels[level.world].first += static_cast<double>(Letters(level.wheel).size());
        ++wheels[level.world].second;
    }
    std::string line = "mean answer length by group:";
    double last = 0;
    bool rising = true;
    // The map goes through the groups in ascending order, so last holds the mean of the group
    // before and, after the loop, that of the final group.
    for (const auto& [group, n] : letters) {
        const double mean = n.second ? static_cast<double>(n.first) / n.second : 0;
        line += " " + Fixed(mean) + " (wheels " +
                Fixed(wheels[group].second ? wheels[group].first / wheels[group].second : 0, 1) +
                ")";
        // The rise has to be strict: two groups with equal means break it. Starting from 0, the
        // first group passes with any answer at all.
        rising &= mean > last;
        last = mean;
    }
    r.Figure(line);
    if (!rising) r.Miss("the mean answer length does not rise from group to group");
    // Without levels, last is still 0 and would miss the target, so an empty campaign is passed
    // over.
    if (!letters.empty() && last < rules::kLastGroupMeanLetters)
        r.Miss("the last group's mean answer length is " + Fixed(last) + " letters (at least " +
               Fixed(rules::kLastGroupMeanLetters, 1) + ")");
    // Later packs reach rarer words: the evidence bands of each half of a group.
    std::map<int, std::vector<const Round*>> byGroup;
    for (const auto& [key, level] : c.levels) byGroup[level.world].push_back(&level);
    std::map<std::string, int> scoreOf;
    // Takes the score from the first row of each word, so a word weighs the same wherever it is
    // used.
    for (const StoredRow& row : c.levelRows) scoreOf.try_emplace(row.word, row.score);
    std::string bands = "mean evidence band, first and second half of each group:";
    for (const auto& [group, levels] : byGroup) {
        double halves[2] = {0, 0};
        int counts[2] = {0, 0};
        for (size_t i = 0; i < levels.size(); ++i) {
            // Splits by position in the group: of 5 levels, 0 to 2 are the first half and 3 and 4
            // the second. A group with one level has an empty second half.
            const int half = i * 2 >= levels.size();
            for (const std::string& w : levels[i]->words) {
                halves[half] += rules::Band(scoreOf[w]);
                ++counts[half];
            }
        }
        const double first = counts[0] ? halves[0] / counts[0] : 0,
                     second = counts[1] ? halves[1] / counts[1] : 0;
        bands += " " + Fixed(first) + "/" + Fixed(second);
        // A higher band stands for a rarer word, so the second mean may equal the first but not
        // fall below it. A half without words has no mean to compare, and its 0 is only printed.
        if (counts[0] && counts[1] && second < first)
            r.Miss("group " + std::to_string(group) +
                   "'s later levels draw on commoner words than its earlier ones");
    }
    r.Figure(bands);
}

// Counts distinct answers whose clue is the same stored text as their meaning. Some are tolerated,
// up to kMaxClueAsMeaningPerMille of the answers; a clue that differs in one item or mark does not
// count.
void ClueIsMeaning(const Content& c, Report& r) {
    std::set<std::string> answers;
    EachWord(c, [&](const std::string&, const StoredRow& row) { answers.insert(row.word); });
    int same = 0;
    for (const std::string& w : answers) {
        auto m = c.meanings.find(w);
        auto cl = c.clues.find(w);
        if (m != c.meanings.end() && cl != c.clues.end() && m->second == cl->second) ++same;
    }
    const int n = static_cast<int>(answers.size());
    r.Figure("answers whose clue is their meaning: " + std::to_string(same) + " of " +
             std::to_string(n) + " (" + Percent(same, n) + ")");
    // Multiplied out as in NearRepeats, so no answers at all gives 0 > 0 and no message.
    if (same * 1000 > rules::kMaxClueAsMeaningPerMille * n)
        r.Miss(std::to_string(same) + " answers' clues are their meanings (at most " +
               Fixed(rules::kMaxClueAsMeaningPerMille / 10.0, 1) + " %)");
}

namespace {

// Each vowelled word an answer brings to the screen: the answer itself, its meaning's and its
// clue's words.
template <typename Visit>
void EachShownWord(const Content& c, Visit visit) {
    std::set<std::string> done;
    EachWord(c, [&](const std::string& where, const StoredRow& row) {
        // Visits each answer once, at its first row, and takes the vowelled form from that row.
        // The where passed on is therefore one place among perhaps several.
        if (!done.insert(row.word).second) return;
        visit(where, row.word, text::Decode(row.vowelled));
        // The meaning comes before the clue, so a visitor that reports only the first fault of an
        // answer prefers the answer's own form, then its meaning.
        for (const auto* texts : {&c.meanings, &c.clues}) {
            auto t = texts->find(row.word);
            if (t == texts->end()) continue;
            for (const std::u32string& item : Items(t->second))
                for (const std::u32string& token : VowelledTokens(item))
                    visit(where, row.word, token);
        }
    });
}

}  // namespace

// Reads backwards through the marks after the last letter, because a shadda may be stored after
// the kasratan or before it. The first letter met ends the search, so a kasratan further in does
// not count, and an empty word gives false.
bool ManqusWithoutYa(std::u32string_view word) {
    // The last mark of the word a kasratan: قَاضٍ، مُتَبَقٍّ.
    for (size_t i = word.size(); i-- > 0;) {
        if (word[i] == 0x064D) return true;
        if (!text::IsMark(word[i])) return false;
    }
    return false;
}

// Tells whether a word shows a joining alef with a mark. The special letter ٱ counts anywhere in
// the word; a plain ا counts only as the first letter or right after a one-letter clitic. An alef
// with a written hamza, such as أ, is another character and passes.
bool MarkedWaslAlef(std::u32string_view word) {
    if (word.find(U'ٱ') != std::u32string_view::npos) return true;
    size_t at = 0;
    // After a one-letter clitic with its vowel (وَ، فَ، بِ، لِ، كَ) the alef is still the word's
    // first.
    if (word.size() > 2 && std::u32string_view(U"وفبلك").find(word[0]) != word.npos &&
        text::IsMark(word[1]) && word[2] == U'ا')
        at = 2;
    // There has to be a character after the alef to look at, hence the length test before the two
    // accesses.
    if (word.size() <= at + 1 || word[at] != U'ا') return false;
    const char32_t mark = word[at + 1];
    // Fatha, damma, kasra or sukun on the alef. اِجتماع is caught with at = 0 by its kasra, and
    // وَاِسم with at = 2, while والد passes because a letter follows its alef.
    return mark == 0x064E || mark == 0x064F || mark == 0x0650 || mark == 0x0652;
}

// Reports an answer once, with the first faulty word found, whether in its own form, its meaning
// or its clue. The figure therefore counts answers and not words.
void Manqus(const Content& c, Report& r) {
    std::set<std::string> faulty;
    EachShownWord(c, [&](const std::string&, const std::string& answer, const std::u32string& w) {
        // The order of the two tests matters: an answer enters the set only when the word is
        // faulty, and the set then holds back its further messages.
        if (ManqusWithoutYa(w) && faulty.insert(answer).second)
            r.Miss(answer + " shows a manqūṣ without its ي: " + text::Encode(w));
    });
    r.Figure("answers showing a manqūṣ without its ي: " + std::to_string(faulty.size()));
}

// Works as Manqus does, with one message for an answer and the figure taken from the size of the
// set.
void HamzatWasl(const Content& c, Report& r) {
    std::set<std::string> faulty;
    EachShownWord(c, [&](const std::string&, const std::string& answer, const std::u32string& w) {
        if (MarkedWaslAlef(w) && faulty.insert(answer).second)
            r.Miss(answer + " shows a hamzat al-wasl alef with a mark: " + text::Encode(w));
    });
    r.Figure("answers showing a marked hamzat al-wasl: " + std::to_string(faulty.size()));
}

// Finds clues that would fit another answer of the same length just as well, wherever in the
// campaign or sets that answer is. It gives only a figure with a few examples; Together handles
// the case of two answers in one round.
void NeighbourClues(const Content& c, Report& r) {
    std::set<std::string> answers;
    EachWord(c, [&](const std::string&, const StoredRow& row) { answers.insert(row.word); });
    // Every item of a meaning or clue, by its answer's length: the answers it belongs to.
    std::map<std::pair<size_t, std::u32string>, std::set<std::string>> owners;
    for (const std::string& w : answers) {
        const size_t n = text::Decode(w).size();
        for (const auto* texts : {&c.meanings, &c.clues}) {
            auto t = texts->find(w);
            if (t == texts->end()) continue;
            // The length is part of the key, since a player can see how many letters are wanted
            // and only answers of that length compete. Meanings are entered as well as clues, so a
            // clue also clashes with an item in another answer's meaning.
            for (const std::u32string& item : Items(t->second))
                owners[{n, text::ItemKey(item)}].insert(w);
        }
    }
    int shared = 0;
    std::string examples;
    for (const std::string& w : answers) {
        auto cl = c.clues.find(w);
        if (cl == c.clues.end()) continue;
        const size_t n = text::Decode(w).size();
        for (const std::u32string& item : Items(cl->second)) {
            auto o = owners.find({n, text::ItemKey(item)});
            // The item was entered under its own answer in the loop above, so a second owner is
            // needed before another answer is involved.
            if (o == owners.end() || o->second.size() < 2) continue;
            ++shared;
            // Only the first five answers are spelt out, each with all its rivals; counting goes
            // on after that.
            if (shared <= 5) {
                for (const std::string& other : o->second)
                    if (other != w) examples += " " + w + "/" + other;
            }
            // One clashing item is enough, so an answer counts once however many of its items
            // clash.
            break;
        }
    }
    // Every example starts with a space, and substr(1) takes off the first; the test for empty
    // guards that call.
    r.Figure("answers whose clue item glosses another answer of their length too: " +
             std::to_string(shared) + (examples.empty() ? "" : " (" + examples.substr(1) + ")"));
}

// Gives figures only, so falling short of the target for distinct answers is shown but neither
// fails nor misses anything.
void Vocabulary(const Content& c, Report& r) {
    std::set<std::string> distinct;
    int lacking = 0;
    for (const auto& [key, level] : c.levels) {
        std::set<size_t> lengths;
        for (const std::string& w : level.words) {
            distinct.insert(w);
            lengths.insert(text::Decode(w).size());
        }
        const size_t wheel = Letters(level.wheel).size();
        // Adds one for each length without an answer, up to the size of the wheel: a wheel of 6
        // with answers of 3, 4 and 6 letters adds one, for 5.
        for (size_t n = rules::kMinAnswerLetters; n <= wheel; ++n) lacking += lengths.count(n) == 0;
    }
    r.Figure("distinct campaign answers: " + std::to_string(distinct.size()) + " (target " +
             std::to_string(rules::kDistinctAnswersTarget) + ")");
    r.Figure("answer lengths from 3 to the wheel's missing in a level: " + std::to_string(lacking));
    std::set<std::u32string> campaignWheels;
    for (const auto& [key, level] : c.levels) campaignWheels.insert(SortedLetters(level.wheel));
    int onCampaign = 0;
    // Compares sorted letters, so a set counts even if its wheel is arranged differently from the
    // campaign's.
    for (const auto& [key, set] : c.sets)
        onCampaign += campaignWheels.count(SortedLetters(set.wheel)) > 0;
    r.Figure("random sets on a campaign wheel: " + std::to_string(onCampaign));
}

// Expects content that Group has already gathered into rounds. The order here is the order of the
// messages, beginning with the agreement of the rows on which the grouped rounds rest. A rule
// added to the list needs its own NextRule after it, or it shares the cap on shown messages with
// the rule that follows.
void All(const Content& c, const Limits& l, Report& r) {
    RowsAgree(c, r);
    r.NextRule();
    CampaignShape(c, r);
    r.NextRule();
    SetShape(c, l, r);
    r.NextRule();
    CorpusWords(c, l, r);
    r.NextRule();
    TextItems(c, l, r);
    r.NextRule();
    AnswerWords(c, l, r);
    r.NextRule();
    ShownTexts(c, r);
    r.NextRule();
    CluesHide(c, r);
    r.NextRule();
    Together(c, r);
    r.NextRule();
    FullWheel(c, r);
    r.NextRule();
    IdleLetters(c, r);
    r.NextRule();
    IdenticalLevels(c, l, r);
    r.NextRule();
    NearRepeats(c, l, r);
    r.NextRule();
    WheelReuse(c, l, r);
    r.NextRule();
    WordUses(c, l, r);
    r.NextRule();
    SetShare(c, l, r);
    r.NextRule();
    Difficulty(c, r);
    r.NextRule();
    ClueIsMeaning(c, r);
    r.NextRule();
    Manqus(c, r);
    r.NextRule();
    HamzatWasl(c, r);
    r.NextRule();
    NeighbourClues(c, r);
    r.NextRule();
    Vocabulary(c, r);
    r.NextRule();
}

}  // namespace check_rules
