#include "LevelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include "ContentRules.h"
#include "SubtitleCounts.h"
#include "Text.h"

namespace {

using Counts = std::array<std::uint8_t, 42>;

constexpr int kDefaultGroup3Packs = 60;
// How far down the list of wheels a level looks for one that still makes a level here.
constexpr size_t kLookAhead = 4000;
constexpr size_t kFixtureSetWords = 14;
// The rarest rank of commonness a word of the three- and four-letter sets not reviewed as
// everyday may have: the sets need more words than the first group, which takes everyday ones
// only.
constexpr int kShortSetRarest = 3000;
// How much later, in ranks of commonness, a wheel of one more letter comes in its group.
constexpr double kLargerWheelLater = 300;

bool OnWheel(char32_t c) {
    return c >= 0x0621 && c <= 0x064A && c != 0x0640;
}

// Letters as written: a wheel must spell its answers letter for letter, or the word the
// player swipes (أمل) is not the word the grid shows (امل); alef seats, ى/ي and ة/ه all count.
Counts CountLetters(std::u32string_view letters) {
    Counts counts{};
    for (char32_t c : letters) ++counts[c - 0x0621];
    return counts;
}

std::uint64_t MaskOf(std::u32string_view letters) {
    std::uint64_t mask = 0;
    for (char32_t c : letters) mask |= std::uint64_t{1} << (c - 0x0621);
    return mask;
}

struct Entry {
    const LexiconWord* word;
    std::u32string key;       // one swipe apart (data/WordFold.h)
    std::u32string wheelKey;  // its letters as written, sorted: anagrams share a wheel
    Counts counts;
    std::uint64_t mask;
    int length;
    int rank = 0;  // 0: the commonest word
};

bool Fits(const Entry& word, const Entry& base) {
    if ((word.mask & ~base.mask) != 0) return false;
    for (size_t i = 0; i < word.counts.size(); ++i) {
        if (word.counts[i] > base.counts[i]) return false;
    }
    return true;
}

// A clue item that says the other word (قمر: بَدْر, beside بدر) hands that answer over.
bool ClueNames(const Entry& e, const Entry& other) {
    const std::u32string fold = text::Fold(other.word->plain);
    for (const std::u32string& item : e.word->clueItems) {
        for (size_t start = 0;;) {
            size_t at = item.find(U' ', start);
            if (item.substr(start, at == std::u32string::npos ? at : at - start) == fold)
                return true;
            if (at == std::u32string::npos) break;
            start = at + 1;
        }
    }
    return false;
}

bool Clash(const Entry& a, const Entry& b) {
    if (a.key == b.key || ClueNames(a, b) || ClueNames(b, a)) return true;
    for (const std::u32string& item : a.word->clueItems) {
        const auto& other = b.word->clueItems;
        if (std::find(other.begin(), other.end(), item) != other.end()) return true;
    }
    return false;
}

bool ClashesWith(const Entry& e, const std::vector<const Entry*>& chosen) {
    return std::any_of(chosen.begin(), chosen.end(), [&](const Entry* c) { return Clash(e, *c); });
}

// Platform-independent shuffle: only the engine's raw output is used.
std::u32string Shuffled(const std::u32string& letters, std::mt19937& rng) {
    std::u32string wheel = letters;
    // The wheel starts equal to the letters, so attempt 0 must be forced. Up to seven more tries
    // follow while the order is unchanged; letters that are all alike simply come out the same.
    for (int attempt = 0; attempt < 8 && (wheel == letters || attempt == 0); ++attempt) {
        // Swaps from the back: for i = 3, rng() % 4 picks place 0 to 3, so a letter may stay put.
        // std::shuffle would not do, as standard libraries may draw from the engine differently.
        // The wheel must not be empty, or size() - 1 wraps.
        for (size_t i = wheel.size() - 1; i > 0; --i) std::swap(wheel[i], wheel[rng() % (i + 1)]);
    }
    // Some levels store the letters spaced out; the game drops the blanks.
    if (rng() % 6 == 0) {
        // About one wheel in six comes here. Blanks go only between letters, so four letters
        // become seven characters.
        std::u32string spaced;
        for (char32_t c : wheel) {
            if (!spaced.empty()) spaced += U' ';
            spaced += c;
        }
        return spaced;
    }
    return wheel;
}

// The vocabulary, commonest first: how often people write the word (alone and after the
// article) and the size of its family in the frequent-word list.
std::vector<Entry> Vocabulary(const Lexicon& lexicon, const BuildOptions& options) {
    std::vector<Entry> entries;
    std::vector<double> commonness;
    for (const LexiconWord& w : lexicon.words()) {
        const int band = rules::Band(w.score);
        if (!w.reviewed &&
            (!options.unreviewedAnswers || band > static_cast<int>(rules::kBandFloors.size())))
            continue;
        const int n = static_cast<int>(w.plain.size());
        if (n < rules::kMinAnswerLetters || n > rules::kMaxAnswerLetters) continue;
        if (!std::all_of(w.plain.begin(), w.plain.end(), OnWheel)) continue;
        Entry e{&w, text::SwipeKey(w.plain), w.plain, CountLetters(w.plain), MaskOf(w.plain), n};
        std::sort(e.wheelKey.begin(), e.wheelKey.end());
        entries.push_back(std::move(e));
        double seen = 0;
        if (options.usage) {
            seen = static_cast<double>(options.usage->FoldedCount(w.plain) +
                                       options.usage->FoldedCount(U"ال" + w.plain));
        }
        // Rounded, so that the order is the same wherever the logarithm is computed.
        commonness.push_back(std::round(
            1000 * (std::log10(1 + seen) + std::log10(1 + static_cast<double>(w.score)))));
    }
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (commonness[a] != commonness[b]) return commonness[a] > commonness[b];
        return entries[a].word->plain < entries[b].word->plain;
    });
    for (size_t r = 0; r < order.size(); ++r) entries[order[r]].rank = static_cast<int>(r);
    return entries;
}

// What one group asks of its levels.
struct GroupPlan {
    const rules::Group* group;
    size_t levels;
    size_t target;    // answers a level aims at
    int maxShort[8];  // most answers of each length (index: letters), 0: no limit
    int useCap;       // a word's levels in the whole campaign, for this group
    bool everydayFirst;
    bool anyWord = false;  // a vocabulary with no everyday words (the fixture): any word
};

struct Level {
    const Entry* base;
    std::vector<const Entry*> answers;  // the base first
};

// What a level keeps to, from the rules down to what a small vocabulary leaves: each step is
// taken only where no wheel makes a level with the one before it.
struct Limits {
    bool apart;     // at most one answer shared with each recent level
    bool fewShort;  // the group's most short answers
    int capTimes;   // a word's levels: the cap times this
    int wheelUses;
    int wheelGap;
};
constexpr int kRelaxations = 7;
constexpr int kAnyWheel = 5;  // from this step on, any wheel of the group, not only planned ones
Limits LimitsAt(int step) {
    switch (step) {
        case 0:
            return {true, true, 1, rules::kMaxWheelUses, rules::kWheelGap};
        case 1:
            return {true, false, 1, rules::kMaxWheelUses, rules::kWheelGap};
        case 2:
            return {false, true, 1, rules::kMaxWheelUses, rules::kWheelGap};
        case 3:
            return {false, false, 1, rules::kMaxWheelUses, rules::kWheelGap};
        case 4:
            return {false, false, 2, rules::kMaxWheelUses, rules::kWheelGap};
        case 5:
            return {false, false, 2, 1 << 20, rules::kWheelGap};
        default:
            return {false, false, 4, 1 << 20, rules::kWheelGap / 4};
    }
}

class Campaign {
  public:
    // Levels placed at each step of LimitsAt, over the whole campaign.
    std::array<int, kRelaxations> relaxed{};
    // Answer lengths a level lacks although its wheel spells a word of that length.
    int missingLengths = 0;

    Campaign(const std::vector<Entry>& entries, bool reuse) : entries_(entries), reuse_(reuse) {}

    // The group's levels in play order, appended to the campaign so far.
    std::vector<Level> Build(const GroupPlan& plan) {
        const rules::Group& g = *plan.group;
        // Wheels: the base words of the group's sizes, each with the words it spells.
        struct Wheel {
            const Entry* base;
            std::vector<const Entry*> spelt;  // commonest first
            double key;                       // lower: earlier in the group
            int use;
        };
        std::vector<Wheel> wheels;
        std::set<std::u32string> seenWheels;
        for (const Entry& b : entries_) {
            if (b.length < g.minWheel || b.length > g.maxWheel || !ForChildren(plan, b)) continue;
            Wheel w{&b, {}, 0, 0};
            for (const Entry& e : entries_) {
                if (&e != &b && e.length <= b.length && Fits(e, b) && !Clash(e, b) &&
                    ForChildren(plan, e))
                    w.spelt.push_back(&e);
            }
            if (static_cast<int>(w.spelt.size()) + 1 < g.minAnswers) continue;
            std::sort(w.spelt.begin(), w.spelt.end(),
                      [](const Entry* x, const Entry* y) { return x->rank < y->rank; });
            wheels.push_back(std::move(w));
        }
        // Easier first: everyday and common bases, common words to find in them, smaller wheels
        // somewhat before larger ones (mixed, so that the first group is no long run of
        // three-letter anagrams).
        for (Wheel& w : wheels) {
            double sum = 0;
            size_t n = std::min<size_t>(w.spelt.size(), plan.target);
            for (size_t i = 0; i < n; ++i) sum += w.spelt[i]->rank;
            w.key = 0.6 * w.base->rank + 0.4 * (n ? sum / static_cast<double>(n) : 0);
            w.key += kLargerWheelLater * (w.base->length - g.minWheel);
            if (plan.everydayFirst && !w.base->word->everyday) w.key += 1e6;
        }
        std::stable_sort(wheels.begin(), wheels.end(),
                         [](const Wheel& a, const Wheel& b) { return a.key < b.key; });
        // Anagram bases share a wheel: one wheel each.
        std::vector<Wheel> distinct;
        for (Wheel& w : wheels) {
            if (seenWheels.insert(w.base->wheelKey).second) distinct.push_back(std::move(w));
        }
        // Too few wheels for the group: the richest come back once, far later.
        if (distinct.size() < plan.levels) {
            std::vector<size_t> rich(distinct.size());
            for (size_t i = 0; i < rich.size(); ++i) rich[i] = i;
            std::stable_sort(rich.begin(), rich.end(), [&](size_t a, size_t b) {
                return distinct[a].spelt.size() > distinct[b].spelt.size();
            });
            const size_t again = std::min(rich.size(), (plan.levels - distinct.size()) * 5 / 4 + 8);
            // A second use sits behind the first uses of about half the wheels.
            std::vector<double> keys;
            for (const Wheel& w : distinct) keys.push_back(w.key);
            const double middle = keys.empty() ? 0 : keys[keys.size() / 2];
            for (size_t i = 0; i < again; ++i) {
                Wheel w = distinct[rich[i]];
                w.use = 1;
                w.key = std::max(w.key, middle) + 1e-3;
                distinct.push_back(std::move(w));
            }
            std::stable_sort(distinct.begin(), distinct.end(),
                             [](const Wheel& a, const Wheel& b) { return a.key < b.key; });
        }

        std::vector<Level> levels;
        std::list<size_t> pending;
        for (size_t i = 0; i < distinct.size(); ++i) pending.push_back(i);
        while (levels.size() < plan.levels) {
            bool placed = false;
            for (int relax = 0; relax < kRelaxations && !placed; ++relax) {
                const Limits limits = LimitsAt(relax);
                // Past the planned wheels, any wheel of the group that keeps the limits.
                std::vector<size_t> tried;
                if (relax < kAnyWheel) {
                    for (size_t i : pending) tried.push_back(i);
                } else {
                    for (size_t i = 0; i < distinct.size(); ++i) tried.push_back(i);
                }
                size_t looked = 0;
                for (size_t i : tried) {
                    if (looked++ >= kLookAhead && relax < kAnyWheel) break;
                    const Wheel& w = distinct[i];
                    auto last = wheelAt_.find(w.base->wheelKey);
                    if (!reuse_ && last != wheelAt_.end() &&
                        (last->second.second >= limits.wheelUses ||
                         position_ - last->second.first < limits.wheelGap))
                        continue;
                    std::optional<Level> level = Compose(plan, w.base, w.spelt, limits);
                    if (!level) continue;
                    Place(*level);
                    missingLengths += MissingLengths(*level, w.spelt);
                    levels.push_back(std::move(*level));
                    pending.remove(i);
                    ++relaxed[relax];
                    placed = true;
                    break;
                }
            }
            if (!placed) break;
        }
        return levels;
    }

  private:
    // The first group plays to children: only words reviewed as everyday (a common word may
    // still be no word a child knows: حصول، سلوك، وهم).
    static bool ForChildren(const GroupPlan& plan, const Entry& e) {
        return !plan.everydayFirst || e.word->everyday || plan.anyWord;
    }

    static int MissingLengths(const Level& level, const std::vector<const Entry*>& spelt) {
        int missing = 0;
        for (int n = rules::kMinAnswerLetters; n < level.base->length; ++n) {
            auto ofLength = [n](const Entry* e) { return e->length == n; };
            missing += std::none_of(level.answers.begin(), level.answers.end(), ofLength) &&
                       std::any_of(spelt.begin(), spelt.end(), ofLength);
        }
        return missing;
    }

    bool OpeningLevel() const { return position_ < rules::kOpeningPacks * levelsPerPack; }

    std::optional<Level> Compose(const GroupPlan& plan, const Entry* base,
                                 const std::vector<const Entry*>& spelt,
                                 const Limits& limits) const {
        const rules::Group& g = *plan.group;
        const bool strict = limits.apart;
        const int cap = OpeningLevel() ? rules::kOpeningUses : plan.useCap * limits.capTimes;
        auto uses = [&](const Entry* e) {
            auto it = uses_.find(e);
            return it == uses_.end() ? 0 : it->second;
        };
        if (!reuse_ && uses(base) >= cap) return std::nullopt;
        Level level{base, {base}};
        // How many answers this level shares with each recent level.
        std::vector<int> shared(recent_.size(), 0);
        auto inRecent = [&](const Entry* e, auto&& visit) {
            for (size_t r = 0; r < recent_.size(); ++r) {
                if (std::find(recent_[r].begin(), recent_[r].end(), e) != recent_[r].end())
                    visit(r);
            }
        };
        inRecent(base, [&](size_t r) { ++shared[r]; });
        int byLength[8] = {};
        byLength[base->length] = 1;
        auto allowed = [&](const Entry* e) {
            if (!reuse_ && uses(e) >= cap) return false;
            if (limits.fewShort && plan.maxShort[e->length] &&
                byLength[e->length] >= plan.maxShort[e->length])
                return false;
            if (ClashesWith(*e, level.answers)) return false;
            if (strict && !reuse_) {
                bool crowded = false;
                inRecent(e, [&](size_t r) { crowded |= shared[r] >= 1; });
                if (crowded) return false;
            }
            return true;
        };
        auto take = [&](const Entry* e) {
            level.answers.push_back(e);
            ++byLength[e->length];
            inRecent(e, [&](size_t r) { ++shared[r]; });
        };
        // Words met less often come first among words about as common; in the first group,
        // everyday words first.
        auto priority = [&](const Entry* e) {
            double p = e->rank + 150.0 * uses(e);
            if (plan.everydayFirst && !e->word->everyday) p += 3000;
            return p;
        };
        std::vector<const Entry*> order = spelt;
        std::stable_sort(order.begin(), order.end(),
                         [&](const Entry* a, const Entry* b) { return priority(a) < priority(b); });
        // One word of every shorter length, the longest first, then the commonest others.
        for (int n = base->length - 1; n >= rules::kMinAnswerLetters; --n) {
            for (const Entry* e : order) {
                if (e->length == n && allowed(e)) {
                    take(e);
                    break;
                }
            }
        }
        for (const Entry* e : order) {
            if (level.answers.size() >= plan.target) break;
            if (std::find(level.answers.begin(), level.answers.end(), e) == level.answers.end() &&
                allowed(e))
                take(e);
        }
        if (static_cast<int>(level.answers.size()) < g.minAnswers) return std::nullopt;
        if (!reuse_ && answerSets_.count(SetKey(level))) return std::nullopt;
        return level;
    }

    static std::vector<const Entry*> SetKey(const Level& level) {
        std::vector<const Entry*> key = level.answers;
        std::sort(key.begin(), key.end());
        return key;
    }

    void Place(const Level& level) {
        for (const Entry* e : level.answers) ++uses_[e];
        auto& at = wheelAt_[level.base->wheelKey];
        at.first = position_;
        ++at.second;
        answerSets_.insert(SetKey(level));
        recent_.push_back(level.answers);
        if (recent_.size() > static_cast<size_t>(rules::kRecentLevels)) recent_.pop_front();
        ++position_;
    }

    const std::vector<Entry>& entries_;
    bool reuse_;

  public:
    int levelsPerPack = 8;

  private:
    int position_ = 0;
    std::map<const Entry*, int> uses_;
    std::map<std::u32string, std::pair<int, int>> wheelAt_;  // last position, levels
    std::set<std::vector<const Entry*>> answerSets_;
    std::deque<std::vector<const Entry*>> recent_;
};

// The sets of one length, each around a base word of that length.
std::vector<Level> BuildSets(const std::vector<Entry>& entries, const rules::SetRange& range,
                             const std::set<std::u32string>& campaignWheels, bool reuse) {
    const size_t count = static_cast<size_t>(range.last - range.first + 1);
    const int cap = reuse ? 1 << 30 : rules::MaxSetUses(static_cast<int>(count));
    // The three- and four-letter sets are the first daily challenges and the easiest random
    // rounds: their words are for children too, as in the first group (دأب، فتر are no words a
    // child knows).
    auto fits = [&](const Entry& e) {
        return reuse || range.length > 4 || e.word->everyday || e.rank < kShortSetRarest;
    };
    std::vector<const Entry*> bases;
    for (const Entry& e : entries) {
        if (e.length == range.length && fits(e)) bases.push_back(&e);
    }
    // A set of a few words is a short round: bases that spell two or more words first, then
    // wheels no campaign level has, then the commoner bases.
    std::map<const Entry*, int> spells;
    for (const Entry* base : bases) {
        for (const Entry& e : entries)
            spells[base] += &e != base && e.length <= base->length && Fits(e, *base);
    }
    std::stable_sort(bases.begin(), bases.end(), [&](const Entry* a, const Entry* b) {
        const bool fa = spells[a] < 2, fb = spells[b] < 2;
        if (fa != fb) return !fa;
        const bool ca = campaignWheels.count(a->wheelKey) > 0,
                   cb = campaignWheels.count(b->wheelKey) > 0;
        if (ca != cb) return !ca;
        return a->rank < b->rank;
    });
    // The fixture's sets stay as large as they come, so that the game's draw of a round from a
    // larger set is exercised.
    const size_t most = reuse ? kFixtureSetWords : static_cast<size_t>(rules::kSetWords);
    std::map<const Entry*, int> uses;
    std::set<std::vector<const Entry*>> seen;
    std::set<std::u32string> wheelsTaken;
    std::vector<Level> sets;
    for (int round = 0; round < 2 && sets.size() < count; ++round) {
        for (const Entry* base : bases) {
            if (sets.size() >= count) break;
            if (uses[base] >= cap) continue;
            // A wheel once per round: anagram bases give the same round.
            if (!wheelsTaken.insert(base->wheelKey + (round ? U"+" : U"")).second) continue;
            std::vector<const Entry*> spelt;
            for (const Entry& e : entries) {
                if (&e != base && e.length <= base->length && fits(e) && Fits(e, *base) &&
                    !Clash(e, *base))
                    spelt.push_back(&e);
            }
            std::stable_sort(spelt.begin(), spelt.end(), [&](const Entry* a, const Entry* b) {
                const double pa = a->rank + 200.0 * uses[a], pb = b->rank + 200.0 * uses[b];
                return pa < pb;
            });
            // The second round asks for another set of words than the first.
            if (round == 1)
                std::rotate(spelt.begin(), spelt.begin() + spelt.size() / 3, spelt.end());
            Level set{base, {base}};
            auto allowed = [&](const Entry* e) {
                return uses[e] < cap &&
                       std::find(set.answers.begin(), set.answers.end(), e) == set.answers.end() &&
                       !ClashesWith(*e, set.answers);
            };
            for (int n = base->length - 1; n >= rules::kMinAnswerLetters; --n) {
                for (const Entry* e : spelt) {
                    if (e->length == n && allowed(e)) {
                        set.answers.push_back(e);
                        break;
                    }
                }
            }
            for (const Entry* e : spelt) {
                if (set.answers.size() >= most) break;
                if (allowed(e)) set.answers.push_back(e);
            }
            std::vector<const Entry*> key = set.answers;
            std::sort(key.begin(), key.end());
            if (!seen.insert(key).second) continue;
            for (const Entry* e : set.answers) ++uses[e];
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

std::string Encode(const std::u32string& s) {
    return text::Encode(s);
}

}  // namespace

LevelContent BuildLevels(const Lexicon& lexicon, const BuildOptions& options) {
    const std::vector<Entry> entries = Vocabulary(lexicon, options);
    LevelContent content;
    Campaign campaign(entries, options.reuseWheels);
    campaign.levelsPerPack = options.levelsPerPack;
    std::set<std::u32string> campaignWheels;
    int levelNumber = 1;
    for (size_t gi = 0; gi < rules::kGroups.size(); ++gi) {
        const rules::Group& g = rules::kGroups[gi];
        const int packs = g.lastPack
                              ? g.lastPack - g.firstPack + 1
                              : (options.group3Packs ? options.group3Packs : kDefaultGroup3Packs);
        GroupPlan plan{&g, static_cast<size_t>(packs * options.levelsPerPack), 0, {}, 0, false};
        plan.useCap = gi == 0 ? rules::kFirstGroupUses : rules::kMaxCampaignUses;
        plan.everydayFirst = gi == 0;
        plan.anyWord = options.reuseWheels;
        if (gi == 0) {
            plan.target = 4;
        } else if (gi == 1) {
            plan.target = 6;
            plan.maxShort[3] = 2;
            plan.maxShort[4] = 3;
        } else {
            // The long words are the last group's payoff: few short ones beside them.
            plan.target = 8;
            plan.maxShort[3] = 1;
            plan.maxShort[4] = 2;
        }
        std::vector<Level> levels = campaign.Build(plan);
        for (size_t i = 0, have = levels.size();
             options.reuseWheels && have && levels.size() < plan.levels; ++i)
            levels.push_back(levels[i % have]);
        if (levels.size() < plan.levels) {
            throw std::runtime_error(
                "the reviewed words fill only " + std::to_string(levels.size()) + " of the " +
                std::to_string(plan.levels) + " levels of group " + std::to_string(g.world));
        }
        if (plan.everydayFirst) {
            int everyday = 0, answers = 0;
            for (size_t i = 0; i < plan.levels; ++i) {
                for (const Entry* a : levels[i].answers) everyday += a->word->everyday, ++answers;
            }
            content.notes.push_back("group " + std::to_string(g.world) + ": " +
                                    std::to_string(everyday) + " of " + std::to_string(answers) +
                                    " answers reviewed as everyday words");
        }
        for (size_t i = 0; i < plan.levels; ++i, ++levelNumber) {
            const Level& l = levels[i];
            campaignWheels.insert(l.base->wheelKey);
            std::mt19937 rng(options.seed + static_cast<std::uint32_t>(levelNumber) * 7919u);
            const std::string wheel = Encode(Shuffled(l.base->word->plain, rng));
            const int pack = g.firstPack + static_cast<int>(i) / options.levelsPerPack;
            int index = 1;
            for (const Entry* a : l.answers) {
                content.levels.push_back(
                    {g.world, pack, levelNumber, index++, Encode(l.base->word->plain), wheel,
                     Encode(a->word->plain), a->word->score, Encode(a->word->vowelled)});
            }
        }
    }

    static const char* const kSteps[kRelaxations] = {
        "",
        "with more short answers than planned",
        "sharing two answers with a recent level",
        "sharing two answers with a recent level, with more short answers than planned",
        "with a word past its cap of levels",
        "on a wheel past its two levels",
        "with a word far past its cap, the wheel less than 100 levels after its last"};
    for (int step = 1; step < kRelaxations; ++step) {
        if (campaign.relaxed[step])
            content.notes.push_back(std::to_string(campaign.relaxed[step]) + " levels " +
                                    kSteps[step] + " (too few reviewed words)");
    }
    if (campaign.missingLengths)
        content.notes.push_back(std::to_string(campaign.missingLengths) +
                                " answer lengths missing where the wheel spells a word of that "
                                "length (a word at its cap, or one that crowds a recent level)");

    for (const rules::SetRange& range : rules::kSetRanges) {
        std::vector<Level> sets = BuildSets(entries, range, campaignWheels, options.reuseWheels);
        const size_t count = static_cast<size_t>(range.last - range.first + 1);
        for (size_t i = 0, have = sets.size(); options.reuseWheels && have && sets.size() < count;
             ++i)
            sets.push_back(sets[i % have]);
        if (sets.size() < count) {
            throw std::runtime_error("the reviewed words make only " + std::to_string(sets.size()) +
                                     " of the " + std::to_string(count) + " sets of " +
                                     std::to_string(range.length) + " letters");
        }
        for (int id = range.first; id <= range.last; ++id) {
            const Level& s = sets[static_cast<size_t>(id - range.first)];
            content.setsOnCampaignWheels += campaignWheels.count(s.base->wheelKey) > 0;
            std::mt19937 rng(options.seed ^ (0x9E3779B9u * static_cast<std::uint32_t>(id + 1)));
            const std::string wheel = Encode(Shuffled(s.base->word->plain, rng));
            int index = 1;
            for (const Entry* e : s.answers) {
                content.sets.push_back({id, range.length, index++, wheel, Encode(e->word->plain),
                                        e->word->score, Encode(e->word->vowelled)});
            }
        }
    }
    return content;
}
