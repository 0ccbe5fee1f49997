#include "ContentCheck.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "ContentRules.h"
#include "CorpusFigures.h"
#include "Editorial.h"
#include "RootMatch.h"
#include "Text.h"
#include "Vowelling.h"

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

using Row = std::vector<std::string>;

// Every row of a query as text, in result order; feeds the content digest as it goes.
std::vector<Row> ReadAll(sqlite3* db, const std::string& sql, std::uint64_t& digest) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot read the database: ") + sqlite3_errmsg(db));
    }
    std::vector<Row> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const unsigned char* t = sqlite3_column_text(stmt, i);
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            for (unsigned char c : row.back() + '\x1f') digest = (digest ^ c) * 1099511628211ull;
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("read failed: ") + sqlite3_errmsg(db));
    return rows;
}

std::u32string Letters(const std::string& stored) {
    std::u32string letters;
    for (char32_t c : text::Decode(stored)) {
        if (c != U' ') letters += c;
    }
    return letters;
}

bool SpelledFrom(const std::u32string& word, const std::u32string& wheel) {
    std::map<char32_t, int> left;
    for (char32_t c : wheel) ++left[c];
    for (char32_t c : word) {
        if (--left[c] < 0) return false;
    }
    return true;
}

class Checker {
  public:
    explicit Checker(std::ostream& out) : out_(out) {}
    void Fail(const std::string& message) {
        if (++violations_ <= 30) out_ << "violation: " << message << "\n";
    }
    int violations() const { return violations_; }

  private:
    std::ostream& out_;
    int violations_ = 0;
};

struct Range {
    int lo = 0, hi = 0, n = 0;
    void Add(int v) {
        lo = n ? std::min(lo, v) : v;
        hi = n ? std::max(hi, v) : v;
        ++n;
    }
    std::string Text() const {
        return n ? std::to_string(lo) + "-" + std::to_string(hi) : std::string("none");
    }
};

// The items of a meaning or clue text.
std::vector<std::u32string> Items(const std::string& stored) {
    std::vector<std::u32string> items;
    std::u32string t = text::Decode(stored);
    size_t start = 0;
    for (;;) {
        size_t at = t.find(U" - ", start);
        std::u32string item = t.substr(start, at == std::u32string::npos ? at : at - start);
        items.push_back(item);
        if (at == std::u32string::npos) break;
        start = at + 3;
    }
    return items;
}

std::vector<std::u32string> Tokens(const std::u32string& item) {
    std::vector<std::u32string> tokens;
    std::u32string cur;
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

// A word of a meaning or clue reads as one: a corpus word, with the punctuation of a sentence
// clue around it (قَالَ: لَا، «لِمَاذَا؟»), a bound preposition written with its tatweel (بِـ), or
// a word longer than any swipe, which the corpus does not hold (بِالْمَفَاتِيح).
template <typename InCorpus>
bool TextWord(std::u32string_view token, const InCorpus& inCorpus) {
    token = text::WithoutPunctuation(token);
    if (token.empty()) return true;  // an ellipsis standing for the answer
    // Tokens come without marks and tatweel: بِـ is left as ب.
    if (token.size() == 1) return std::u32string_view(U"بلك").find(token[0]) != token.npos;
    if (!text::AllLetters(token)) return false;
    return token.size() > rules::kMaxCorpusLetters || inCorpus(std::u32string(token));
}

// A meaning item that is only the answer in its own plural (سَمَك: أَسْمَاك, بَقَر: أَبْقَار)
// explains nothing. Words come as Tokens() gives them: without marks, hamzas kept, so the
// verbal noun إِفْعَال (بَصَر: إِبْصَار) is told from the plural أَفْعَال.
bool OwnPlural(const std::u32string& token, const std::u32string& answer) {
    std::u32string t = token;
    if (t.size() > 4 && t.compare(0, 2, U"ال") == 0) t.erase(0, 2);
    std::u32string a = text::Fold(answer), base = a;
    if (!base.empty() && base.back() == U'ة') base.pop_back();
    if (a.size() == 3 && t == std::u32string{U'أ', a[0], a[1], U'ا', a[2]}) return true;
    t = text::Fold(t);
    for (std::u32string_view ending : {U"ات", U"ون", U"ين"}) {
        if (t == base + std::u32string(ending)) return true;
    }
    return false;
}

// What the rules ask of the answers of one level or set together.
struct Quality {
    std::map<int, std::map<int, int>> bands;  // group → band → answers
    std::map<std::string, int> campaignUses;
    int foldedDuplicates = 0, unspelt = 0, unvowelled = 0, rootedClues = 0, sharedClues = 0,
        namingClues = 0, unevenTexts = 0;
};

}  // namespace

int CheckDatabase(const std::string& path, const std::string& passPhrase, std::ostream& out,
                  const std::string& blockList, int maxUses) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        throw std::runtime_error("cannot open " + path);
    }
    std::unique_ptr<sqlite3, Closer> db(raw);
    std::string key = "PRAGMA key = '";
    for (char c : passPhrase) key += c == '\'' ? std::string("''") : std::string(1, c);
    sqlite3_exec(raw, (key + "';").c_str(), nullptr, nullptr, nullptr);
    if (sqlite3_exec(raw, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error(path +
                                 " does not open with the pass phrase: " + sqlite3_errmsg(raw));
    }

    Checker check(out);
    std::uint64_t digest = 1469598103934665603ull;
    auto levels = ReadAll(raw, "select * from GameLevels", digest);
    auto sets = ReadAll(raw, "select * from RandomLevels", digest);
    auto corpusRows = ReadAll(raw, "select * from Corpus", digest);
    auto dicRows = ReadAll(raw, "select * from DIC", digest);
    auto hintRows = ReadAll(raw, "select * from hints", digest);

    // Schema: exactly the columns and types the game maps.
    const std::map<std::string, std::string> schema{
        {"GameLevels",
         "field1 integer,field2 integer,field3 integer,field4 integer,field5 text,field6 text,"
         "field7 text,field8 integer,field9 text"},
        {"RandomLevels",
         "field1 integer,field2 integer,field3 integer,field4 text,field5 text,field6 integer,"
         "field7 text"},
        {"Corpus", "field1 text,field2 integer,field3 text,field4 text,field5 integer"},
        {"DIC", "field1 text,field2 text,field3 text"},
        {"hints", "field1 text,field2 text"},
    };
    for (const auto& [table, expected] : schema) {
        std::uint64_t ignored = 0;
        std::string columns;
        for (const Row& c : ReadAll(raw, "pragma table_info(" + table + ")", ignored)) {
            if (!columns.empty()) columns += ",";
            columns += c[1] + " " + c[2];
        }
        if (columns != expected) check.Fail(table + " has columns " + columns);
    }
    std::uint64_t ignored = 0;
    // An index whose columns the look-ups bind in full returns equal keys in stored order; any
    // other index on a level table could hand its rows over in another order.
    const std::map<std::string, std::string> addressIndexes = {
        {"GameLevels", "field1,field2,field3"}, {"RandomLevels", "field1"}};
    for (const Row& index : ReadAll(raw,
                                    "select tbl_name, name from sqlite_master where type = "
                                    "'index'",
                                    ignored)) {
        const auto address = addressIndexes.find(index[0]);
        if (address == addressIndexes.end()) continue;
        std::string columns;
        for (const Row& c : ReadAll(raw, "pragma index_info(" + index[1] + ")", ignored)) {
            if (!columns.empty()) columns += ",";
            columns += c[2];
        }
        if (columns != address->second)
            check.Fail("index " + index[1] + " on " + index[0] + " changes the result order");
    }

    std::map<std::string, std::string> meanings, clues;
    for (const Row& r : dicRows) meanings[r[0]] = r[2];
    for (const Row& r : hintRows) clues[r[0]] = r[1];
    Editorial blocked;
    if (!blockList.empty()) blocked = Editorial::FromFiles({}, blockList);
    std::set<std::string> corpus;
    CorpusFigures corpusFigures;
    for (const Row& r : corpusRows) {
        const std::u32string w = text::Decode(r[0]);
        const std::u32string spelling = text::Decode(r[2]);
        corpus.insert(r[0]);
        if (!text::AllLetters(spelling) || spelling.size() < rules::kMinCorpusLetters ||
            spelling.size() > rules::kMaxCorpusLetters) {
            check.Fail("corpus word not 2 to 8 letters: " + r[2]);
        }
        if (text::Fold(spelling) != w) check.Fail("corpus key is not its spelling folded: " + r[2]);
        if (!r[3].empty() && text::Plain(r[3]) != r[2])
            check.Fail("corpus reading " + r[3] + " is not of " + r[2]);
        if (blocked.Unaccepted(w)) check.Fail("corpus pays a swipe of " + r[0] + ", a marked word");
        corpusFigures.Count(spelling, std::atoi(r[4].c_str()), !r[3].empty());
    }
    auto inCorpus = [&](const std::u32string& w) {
        return corpus.count(text::Encode(text::Fold(w))) > 0;
    };

    // Meanings and clues: items are words, no separator or label reaches the screen.
    auto checkText = [&](const std::string& what, const std::string& word, const std::string& t) {
        if (t.find('|') != std::string::npos) check.Fail(what + " of " + word + " holds a raw |");
        for (const std::u32string& item : Items(t)) {
            std::string shown = text::Encode(item);
            if (item.empty() || item.find(U'(') != std::u32string::npos) {
                check.Fail(what + " of " + word + " has an item that is no word: '" + shown + "'");
                continue;
            }
            for (const std::u32string& token : Tokens(item)) {
                if (!TextWord(token, inCorpus)) {
                    check.Fail(what + " of " + word + " has an item that is no word: " + shown);
                    break;
                }
            }
            if (blocked.Blocked(item))
                check.Fail(what + " of " + word + " uses a blocked word: " + shown);
        }
    };
    for (const auto& [word, meaning] : meanings) checkText("meaning", word, meaning);
    for (const auto& [word, clue] : clues) checkText("clue", word, clue);
    Quality q;
    // What the grid shows of an answer: its items said once, vowelled evenly.
    std::set<std::string> textsChecked;
    auto checkShownText = [&](const std::string& what, const std::string& word,
                              const std::string& t) {
        std::vector<std::u32string> items = Items(t);
        std::map<std::u32string, std::u32string> seen;
        const std::u32string answer = text::Decode(word);
        for (const std::u32string& item : items) {
            for (const std::u32string& token : Tokens(item)) {
                if (what == "meaning" && OwnPlural(token, answer)) {
                    ++q.unevenTexts;
                    check.Fail("meaning of " + word +
                               " names it by its plural: " + text::Encode(item));
                }
            }
            auto [it, fresh] = seen.try_emplace(text::ItemKey(item), item);
            if (!fresh) {
                ++q.unevenTexts;
                check.Fail(what + " of " + word + " says one item twice: " +
                           text::Encode(it->second) + ", " + text::Encode(item));
            }
        }
        if (std::string fault = vowelling::TextFault(items); !fault.empty()) {
            ++q.unevenTexts;
            check.Fail(what + " of " + word + " has " + fault);
        }
    };

    auto checkWord = [&](const std::string& where, const std::string& word,
                         const std::string& vowelled, const std::u32string& wheel) {
        std::u32string w = text::Decode(word);
        if (w.size() < rules::kMinAnswerLetters || !text::AllLetters(w)) {
            check.Fail(where + ": answer too short or not letters: " + word);
        }
        if (!SpelledFrom(text::Fold(w), text::Fold(wheel))) {
            check.Fail(where + ": " + word + " not spelled from wheel");
        } else if (!SpelledFrom(w, wheel)) {
            // The answer check folds, but the preview shows the letters swiped: a wheel of ا
            // for an answer of أ shows the player a misspelt word.
            ++q.unspelt;
            check.Fail(where + ": " + word + " not spelled letter for letter from wheel " +
                       text::Encode(wheel));
        }
        if (vowelled.empty() || text::Plain(vowelled) != word) {
            check.Fail(where + ": vowelled form of " + word + " missing or different");
        } else if (std::string fault = vowelling::Fault(text::Decode(vowelled)); !fault.empty()) {
            ++q.unvowelled;
            check.Fail(where + ": vowelled form " + vowelled + ": " + fault);
        }
        auto m = meanings.find(word);
        auto c = clues.find(word);
        if (textsChecked.insert(word).second) {
            if (m != meanings.end()) checkShownText("meaning", word, m->second);
            if (c != clues.end()) checkShownText("clue", word, c->second);
        }
        if (m == meanings.end() || m->second.empty()) check.Fail(where + ": no meaning: " + word);
        if (c == clues.end() || c->second.empty()) {
            check.Fail(where + ": no clue: " + word);
        } else if (text::Plain(c->second).find(word) != std::string::npos) {
            check.Fail(where + ": clue contains the word: " + word);
        } else {
            for (const std::u32string& item : Items(c->second)) {
                bool rooted = false;
                for (const std::u32string& t : Tokens(item)) rooted |= SharesRoot(t, w);
                if (rooted) {
                    ++q.rootedClues;
                    check.Fail(where + ": clue of " + word +
                               " shares its root: " + text::Encode(item));
                }
            }
        }
        if (!inCorpus(w)) check.Fail(where + ": not in the corpus: " + word);
        if (blocked.Blocked(w)) check.Fail(where + ": blocked word as an answer: " + word);
    };
    // The answers of one level or set together: no two one swipe apart, no shared clue item, no
    // clue that says another of them.
    auto checkTogether = [&](const std::string& where, const std::vector<std::string>& words) {
        std::map<std::u32string, std::string> folded;
        std::map<std::u32string, std::string> clueOwner;
        for (const std::string& word : words) {
            std::u32string f = text::Fold(text::Decode(word));
            if (!f.empty() && f.back() == U'ة') f.back() = U'ه';
            auto [it, fresh] = folded.try_emplace(f, word);
            if (!fresh) {
                ++q.foldedDuplicates;
                check.Fail(where + ": " + it->second + " and " + word +
                           " fold to the same letters");
            }
            auto c = clues.find(word);
            if (c == clues.end()) continue;
            for (const std::u32string& item : Items(c->second)) {
                for (const std::u32string& token : Tokens(item)) {
                    const std::string named = text::Encode(token);
                    if (named != word &&
                        std::find(words.begin(), words.end(), named) != words.end()) {
                        ++q.namingClues;
                        check.Fail(where + ": the clue of " + word + " names the answer " + named);
                    }
                }
                auto [owner, first] = clueOwner.try_emplace(text::Fold(item), word);
                if (!first && owner->second != word) {
                    ++q.sharedClues;
                    check.Fail(where + ": " + owner->second + " and " + word + " share the clue " +
                               text::Encode(item));
                }
            }
        }
    };

    // Campaign: rows grouped by (world, pack, level), in stored order.
    struct Level {
        int world, pack, number;
        std::string wheel;
        std::vector<std::string> words;
    };
    std::map<int, Level> byNumber;  // level numbers are unique across the campaign
    for (const Row& r : levels) {
        int world = std::stoi(r[0]), pack = std::stoi(r[1]), number = std::stoi(r[2]);
        auto [it, fresh] = byNumber.try_emplace(number, Level{world, pack, number, r[5], {}});
        Level& level = it->second;
        std::string where = "level " + r[2];
        if (level.world != world || level.pack != pack) {
            check.Fail(where + " appears in two packs");
        }
        if (level.wheel != r[5]) check.Fail(where + ": rows disagree on the wheel");
        if (std::find(level.words.begin(), level.words.end(), r[6]) != level.words.end()) {
            check.Fail(where + ": repeated answer " + r[6]);
        }
        level.words.push_back(r[6]);
        checkWord(where, r[6], r[8], Letters(level.wheel));
        ++q.bands[world][rules::Band(std::stoi(r[7]))];
        ++q.campaignUses[r[6]];
        (void)fresh;
    }
    int expectedNumber = 1, lastPack = 0;
    std::map<int, Range> packsOf, levelsOf, wheelsOf, answersOf;
    std::map<int, std::set<int>> packSet;
    std::set<std::u32string> campaignWheels;
    for (const auto& [number, level] : byNumber) {
        checkTogether("level " + std::to_string(number), level.words);
        std::u32string key = text::Fold(Letters(level.wheel));
        std::sort(key.begin(), key.end());
        campaignWheels.insert(key);
        if (number != expectedNumber++) {
            check.Fail("level numbers do not run on at " + std::to_string(number));
            expectedNumber = number + 1;
        }
        if (level.pack < lastPack)
            check.Fail("level " + std::to_string(number) + " goes back a pack");
        if (level.pack != lastPack && level.pack != lastPack + 1) {
            check.Fail("pack " + std::to_string(lastPack + 1) + " is missing");
        }
        lastPack = level.pack;
        if (level.world < 1 || level.world > 3) {
            check.Fail("level " + std::to_string(number) + " has world " +
                       std::to_string(level.world));
            continue;
        }
        const rules::Group& g = rules::kGroups[level.world - 1];
        if (level.pack < g.firstPack || (g.lastPack && level.pack > g.lastPack)) {
            check.Fail("pack " + std::to_string(level.pack) + " lies outside group " +
                       std::to_string(g.world));
        }
        int wheel = static_cast<int>(Letters(level.wheel).size());
        int answers = static_cast<int>(level.words.size());
        if (wheel < g.minWheel || wheel > g.maxWheel) {
            check.Fail("level " + std::to_string(number) + " has a wheel of " +
                       std::to_string(wheel));
        }
        if (answers < g.minAnswers || answers > g.maxAnswers) {
            check.Fail("level " + std::to_string(number) + " has " + std::to_string(answers) +
                       " answers");
        }
        if (packSet[level.world].insert(level.pack).second) packsOf[level.world].Add(level.pack);
        levelsOf[level.world].Add(number);
        wheelsOf[level.world].Add(wheel);
        answersOf[level.world].Add(answers);
    }
    for (const rules::Group& g : rules::kGroups) {
        const Range& p = packsOf[g.world];
        if (p.n == 0 || p.lo != g.firstPack || (g.lastPack && p.hi != g.lastPack)) {
            check.Fail("group " + std::to_string(g.world) + " holds packs " + p.Text());
        }
    }

    // Word sets: every id of every range, rows agreeing on the wheel.
    struct Set {
        std::string wheel;
        std::vector<std::string> words;
    };
    std::map<int, Set> byId;
    for (const Row& r : sets) {
        int id = std::stoi(r[0]);
        auto [it, fresh] = byId.try_emplace(id, Set{r[3], {}});
        std::string where = "set " + r[0];
        if (it->second.wheel != r[3]) check.Fail(where + ": rows disagree on the wheel");
        auto& words = it->second.words;
        if (std::find(words.begin(), words.end(), r[4]) != words.end()) {
            check.Fail(where + ": repeated word " + r[4]);
        }
        words.push_back(r[4]);
        checkWord(where, r[4], r[6], Letters(it->second.wheel));
        (void)fresh;
    }
    std::map<std::string, int> openingUses;
    for (const auto& [number, level] : byNumber) {
        if (level.pack > rules::kOpeningPacks) break;
        for (const std::string& word : level.words) ++openingUses[word];
    }
    std::pair<std::string, int> mostOpening{"", 0};
    for (const auto& [word, n] : openingUses) {
        if (n > mostOpening.second) mostOpening = {word, n};
        if (maxUses > 0 && n > rules::kOpeningUses) {
            check.Fail(word + " is an answer in " + std::to_string(n) + " levels of the first " +
                       std::to_string(rules::kOpeningPacks) + " packs");
        }
    }
    std::pair<std::string, int> mostUsed{"", 0};
    for (const auto& [word, n] : q.campaignUses) {
        if (n > mostUsed.second) mostUsed = {word, n};
        if (maxUses > 0 && n > maxUses) {
            check.Fail(word + " is an answer in " + std::to_string(n) + " campaign levels");
        }
    }
    // The first group past its opening: few returns of a word, none in a level's near past.
    std::map<std::string, int> firstGroupUses;
    for (const auto& [number, level] : byNumber) {
        if (level.world != rules::kGroups[0].world) break;
        for (const std::string& word : level.words) ++firstGroupUses[word];
    }
    for (const auto& [word, n] : firstGroupUses) {
        if (maxUses > 0 && n > rules::kFirstGroupUses) {
            check.Fail(word + " is an answer in " + std::to_string(n) + " levels of group " +
                       std::to_string(rules::kGroups[0].world));
        }
    }
    std::vector<const Level*> recent;
    int firstGroupCrowded = 0;
    for (const auto& [number, level] : byNumber) {
        if (level.world != rules::kGroups[0].world) break;
        for (const Level* before : recent) {
            int shared = 0;
            for (const std::string& word : level.words) {
                shared += std::count(before->words.begin(), before->words.end(), word) > 0;
            }
            if (maxUses > 0 && shared >= 2 && ++firstGroupCrowded) {
                check.Fail("level " + std::to_string(number) + " shares " + std::to_string(shared) +
                           " answers with level " + std::to_string(before->number));
            }
        }
        recent.push_back(&level);
        if (recent.size() > static_cast<size_t>(rules::kFirstGroupGap))
            recent.erase(recent.begin());
    }
    int setsOnCampaignWheels = 0;
    for (const auto& [id, set] : byId) {
        checkTogether("set " + std::to_string(id), set.words);
        std::u32string key = text::Fold(Letters(set.wheel));
        std::sort(key.begin(), key.end());
        setsOnCampaignWheels += campaignWheels.count(key) > 0;
    }
    std::vector<std::string> setLines;
    std::set<int> known;
    for (const rules::SetRange& range : rules::kSetRanges) {
        Range words;
        int large = 0;
        std::set<std::string> wheels;
        for (int id = range.first; id <= range.last; ++id) {
            known.insert(id);
            auto it = byId.find(id);
            if (it == byId.end()) {
                check.Fail("set " + std::to_string(id) + " is missing");
                continue;
            }
            std::u32string letters = Letters(it->second.wheel);
            if (static_cast<int>(letters.size()) != range.length) {
                check.Fail("set " + std::to_string(id) + " has a wheel of " +
                           std::to_string(letters.size()));
            }
            std::u32string sorted = letters;
            std::sort(sorted.begin(), sorted.end());
            wheels.insert(text::Encode(sorted));
            words.Add(static_cast<int>(it->second.words.size()));
            if (it->second.words.size() > 8) ++large;
        }
        setLines.push_back("  length " + std::to_string(range.length) + ": ids " +
                           std::to_string(range.first) + "-" + std::to_string(range.last) + ", " +
                           std::to_string(range.last - range.first + 1) + " sets (" +
                           std::to_string(wheels.size()) + " distinct wheels), " + words.Text() +
                           " words a set, " + std::to_string(large) + " with more than 8");
    }
    for (const auto& [id, set] : byId) {
        if (!known.count(id)) check.Fail("set " + std::to_string(id) + " lies outside the ranges");
    }

    out << "GameLevels: " << byNumber.size() << " levels, " << levels.size() << " rows\n";
    for (const rules::Group& g : rules::kGroups) {
        int w = g.world;
        out << "  group " << w << ": packs " << packsOf[w].Text() << " (" << packsOf[w].n
            << "), levels " << levelsOf[w].Text() << " (" << levelsOf[w].n << "), wheels "
            << wheelsOf[w].Text() << " letters, " << answersOf[w].Text() << " answers\n";
    }
    out << "RandomLevels: " << byId.size() << " sets, " << sets.size() << " rows\n";
    for (const std::string& line : setLines) out << line << "\n";
    out << "Corpus: " << corpus.size() << " words, " << corpusRows.size()
        << " spellings; DIC: " << dicRows.size() << " meanings; hints: " << hintRows.size()
        << " clues\n";
    corpusFigures.Write(out);
    out << "Quality:\n";
    for (const auto& [world, bands] : q.bands) {
        out << "  group " << world << " answers by frequency band:";
        for (const auto& [band, n] : bands) out << " " << band << ": " << n;
        out << "\n";
    }
    out << "  most repeated campaign answer: " << mostUsed.first << " (" << mostUsed.second
        << " levels); distinct campaign answers: " << q.campaignUses.size() << "\n";
    out << "  most repeated answer in the first " << rules::kOpeningPacks
        << " packs: " << mostOpening.first << " (" << mostOpening.second << " levels)\n";
    out << "  first-group levels sharing 2 answers with one of the " << rules::kFirstGroupGap
        << " before: " << firstGroupCrowded << "\n";
    out << "  random sets on a campaign wheel: " << setsOnCampaignWheels << "\n";
    out << "  answers the wheel spells only folded (alef seats, ى/ي): " << q.unspelt << "\n";
    out << "  folded duplicates: " << q.foldedDuplicates
        << "; answers without full vowelling: " << q.unvowelled
        << "; clues sharing a root: " << q.rootedClues
        << "; clues shared in a level: " << q.sharedClues
        << "; clues naming another answer of theirs: " << q.namingClues << "\n";
    out << "  answers' meanings or clues with a repeated, unevenly vowelled or self-naming item: "
        << q.unevenTexts << "\n";
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    out << "content digest: " << hex << "\n";
    out << (check.violations() ? std::to_string(check.violations()) + " violations\n"
                               : std::string("all content rules hold\n"));
    return check.violations();
}
