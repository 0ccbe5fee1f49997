#include "LevelBuilder.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "ContentRules.h"
#include "Text.h"

namespace {

using Counts = std::array<std::uint8_t, 42>;

constexpr int kDefaultGroup3Packs = 60;
constexpr size_t kSetWords = 14;
constexpr size_t kPairedWords = 700;  // the commonest words of a pool that pair into wheels
constexpr size_t kPairedWheels = 20000;

// Letters as written: a wheel must spell its answers letter for letter, or the word the
// player swipes (أمل) is not the word the grid shows (امل); alef seats, ى/ي and ة/ه all count.
Counts CountLetters(std::u32string_view letters) {
    Counts counts{};
    for (char32_t c : letters) ++counts[c - 0x0621];
    return counts;
}

bool Fits(const Counts& word, const Counts& wheel) {
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] > wheel[i]) return false;
    }
    return true;
}

struct Entry {
    const LexiconWord* word;
    std::u32string fold;
    std::u32string tail;  // folded, a final ة read as ه: أمة and أمه are one swipe apart
    Counts counts;        // of the letters as written
    int band;
};

// Reviewed words first (their readings and meanings are known good), then commoner bands, then
// the larger families. A group's pool already holds only the bands it may draw on.
bool ByEvidence(const Entry* a, const Entry* b) {
    if (a->word->reviewed != b->word->reviewed) return a->word->reviewed;
    if (a->band != b->band) return a->band < b->band;
    if (a->word->score != b->word->score) return a->word->score > b->word->score;
    return a->word->plain < b->word->plain;
}

struct Wheel {
    std::u32string letters;  // as written, in the order they came
    std::u32string key;      // folded and sorted: anagrams are one wheel
    Counts counts;           // of the letters as written
    const Entry* base = nullptr;
};

Wheel WheelOf(std::u32string letters, const Entry* base) {
    Wheel w;
    w.counts = CountLetters(letters);
    w.key = text::Fold(letters);
    std::sort(w.key.begin(), w.key.end());
    w.letters = std::move(letters);
    w.base = base;
    return w;
}

// The letters of a and those of b that a lacks.
std::u32string Union(const Entry& a, const Entry& b) {
    std::u32string letters = a.word->plain;
    Counts have = a.counts;
    for (size_t i = 0; i < b.word->plain.size(); ++i) {
        size_t at = b.word->plain[i] - 0x0621;
        if (have[at] > 0) {
            --have[at];
        } else {
            letters += b.word->plain[i];
        }
    }
    return letters;
}

// Base words of the wheel sizes first, commonest first; then wheels that join two common words.
std::vector<Wheel> Candidates(const std::vector<const Entry*>& pool, int minWheel, int maxWheel,
                              bool paired) {
    std::vector<Wheel> wheels;
    std::set<std::u32string> seen;
    for (const Entry* e : pool) {
        int n = static_cast<int>(e->fold.size());
        if (n < minWheel || n > maxWheel) continue;
        Wheel w = WheelOf(e->word->plain, e);
        if (seen.insert(w.key).second) wheels.push_back(std::move(w));
    }
    if (!paired) return wheels;
    size_t top = std::min(pool.size(), kPairedWords);
    std::vector<Wheel> pairs;
    for (size_t i = 0; i < top && pairs.size() < kPairedWheels; ++i) {
        for (size_t j = i + 1; j < top && pairs.size() < kPairedWheels; ++j) {
            const Entry& a = *pool[i];
            const Entry& b = *pool[j];
            if (Fits(a.counts, b.counts) || Fits(b.counts, a.counts)) continue;
            std::u32string letters = Union(a, b);
            int n = static_cast<int>(letters.size());
            if (n < minWheel || n > maxWheel) continue;
            Wheel w = WheelOf(letters, nullptr);
            if (seen.insert(w.key).second) pairs.push_back(std::move(w));
        }
    }
    wheels.insert(wheels.end(), pairs.begin(), pairs.end());
    return wheels;
}

// A clue item that says the other word (قمر: بَدْر, beside بدر) hands that answer over.
bool ClueNames(const Entry& e, const Entry& other) {
    for (const std::u32string& item : e.word->clueItems) {
        for (size_t start = 0;;) {
            size_t at = item.find(U' ', start);
            if (item.substr(start, at == std::u32string::npos ? at : at - start) == other.fold)
                return true;
            if (at == std::u32string::npos) break;
            start = at + 1;
        }
    }
    return false;
}

bool ClashesWith(const Entry& e, const std::vector<const Entry*>& chosen) {
    for (const Entry* c : chosen) {
        if (c->fold == e.fold || c->tail == e.tail) return true;
        if (ClueNames(e, *c) || ClueNames(*c, e)) return true;
        for (const std::u32string& item : e.word->clueItems) {
            const auto& other = c->word->clueItems;
            if (std::find(other.begin(), other.end(), item) != other.end()) return true;
        }
    }
    return false;
}

// Platform-independent shuffle: only the engine's raw output is used.
std::u32string Shuffled(const std::u32string& letters, std::mt19937& rng) {
    std::u32string wheel = letters;
    for (int attempt = 0; attempt < 8 && (wheel == letters || attempt == 0); ++attempt) {
        for (size_t i = wheel.size() - 1; i > 0; --i) std::swap(wheel[i], wheel[rng() % (i + 1)]);
    }
    // Some levels store the letters spaced out; the game drops the blanks.
    if (rng() % 6 == 0) {
        std::u32string spaced;
        for (char32_t c : wheel) {
            if (!spaced.empty()) spaced += U' ';
            spaced += c;
        }
        return spaced;
    }
    return wheel;
}

struct Level {
    Wheel wheel;
    std::vector<const Entry*> answers;  // commonest first
};

class Campaign {
  public:
    Campaign(std::set<std::u32string>& usedWheels, int maxUses)
        : usedWheels_(usedWheels), maxUses_(maxUses) {}

    // Up to `count` levels from the pool's wheels; `cap`, when lower, bounds a word's levels.
    std::vector<Level> Pick(const std::vector<const Entry*>& pool, const rules::Group& g,
                            size_t count, bool paired, int cap = 1 << 30) {
        const int maxUses = std::min(cap, maxUses_);
        std::vector<Level> levels;
        for (const Wheel& w : Candidates(pool, g.minWheel, g.maxWheel, paired)) {
            if (levels.size() >= count) break;
            if (usedWheels_.count(w.key)) continue;
            std::vector<const Entry*> answers;
            if (w.base) {
                if (uses_[w.base] >= maxUses) continue;
                answers.push_back(w.base);
            }
            for (const Entry* e : pool) {
                if (static_cast<int>(answers.size()) >= g.maxAnswers) break;
                if (e == w.base || uses_[e] >= maxUses) continue;
                if (!Fits(e->counts, w.counts) || ClashesWith(*e, answers)) continue;
                answers.push_back(e);
            }
            if (static_cast<int>(answers.size()) < g.minAnswers) continue;
            // Under the lower cap of the opening levels, each level brings a word not met yet.
            if (cap < maxUses_ && std::none_of(answers.begin(), answers.end(),
                                               [&](const Entry* e) { return uses_[e] == 0; }))
                continue;
            for (const Entry* e : answers) ++uses_[e];
            usedWheels_.insert(w.key);
            std::sort(answers.begin(), answers.end(), ByEvidence);
            levels.push_back({w, std::move(answers)});
        }
        return levels;
    }

  private:
    std::set<std::u32string>& usedWheels_;
    int maxUses_;
    std::map<const Entry*, int> uses_;
};

// Easier levels first: smaller wheels, then commoner answers.
void OrderByDifficulty(std::vector<Level>& levels) {
    auto rarity = [](const Level& l) {
        double sum = 0;
        for (const Entry* e : l.answers) sum += e->band * 1000.0 - std::min(e->word->score, 999);
        return sum / static_cast<double>(l.answers.size());
    };
    std::stable_sort(levels.begin(), levels.end(), [&](const Level& a, const Level& b) {
        if (a.wheel.key.size() != b.wheel.key.size())
            return a.wheel.key.size() < b.wheel.key.size();
        return rarity(a) < rarity(b);
    });
}

// Levels of one difficulty tend to share their commonest words; nearby levels are reordered so
// that a level shares as few answers as possible with the few before it. A level moves at most
// a short way, so difficulty still grows.
// The first `fixed` levels stay where they are.
void SpreadRepeats(std::vector<Level>& levels, size_t lookBack = 3, size_t lookAhead = 8,
                   size_t fixed = 1) {
    auto shared = [](const Level& a, const Level& b) {
        int n = 0;
        for (const Entry* e : a.answers)
            n += std::find(b.answers.begin(), b.answers.end(), e) != b.answers.end();
        return n;
    };
    for (size_t i = std::max<size_t>(fixed, 1); i < levels.size(); ++i) {
        size_t best = i;
        int bestShared = 1 << 30;
        for (size_t j = i; j < std::min(levels.size(), i + lookAhead); ++j) {
            if (levels[j].wheel.key.size() != levels[i].wheel.key.size()) break;
            int n = 0;
            for (size_t k = i - std::min(i, lookBack); k < i; ++k)
                n += shared(levels[j], levels[k]);
            if (n < bestShared) {
                bestShared = n;
                best = j;
            }
        }
        std::rotate(levels.begin() + static_cast<long>(i), levels.begin() + static_cast<long>(best),
                    levels.begin() + static_cast<long>(best) + 1);
    }
}

}  // namespace

LevelContent BuildLevels(const Lexicon& lexicon, const BuildOptions& options) {
    std::vector<Entry> entries;
    for (const LexiconWord& w : lexicon.words()) {
        int band = rules::Band(w.score);
        if (!w.reviewed &&
            (!options.unreviewedAnswers || band > static_cast<int>(rules::kBandFloors.size())))
            continue;
        std::u32string fold = text::Fold(w.plain);
        if (fold.size() < static_cast<size_t>(rules::kMinAnswerLetters) ||
            fold.size() > static_cast<size_t>(rules::kMaxAnswerLetters))
            continue;
        std::u32string tail = fold;
        if (tail.back() == U'ة') tail.back() = U'ه';
        entries.push_back({&w, fold, tail, CountLetters(w.plain), std::min(band, 3)});
    }
    auto poolOf = [&](auto keep) {
        std::vector<const Entry*> pool;
        for (const Entry& e : entries) {
            if (keep(e)) pool.push_back(&e);
        }
        std::sort(pool.begin(), pool.end(), ByEvidence);
        return pool;
    };

    LevelContent content;
    std::set<std::u32string> campaignWheels;
    Campaign campaign(campaignWheels, options.reuseWheels ? 1 << 30 : rules::kMaxCampaignUses);
    int levelNumber = 1;
    for (size_t gi = 0; gi < rules::kGroups.size(); ++gi) {
        const rules::Group& g = rules::kGroups[gi];
        int packs = g.lastPack ? g.lastPack - g.firstPack + 1
                               : (options.group3Packs ? options.group3Packs : kDefaultGroup3Packs);
        size_t needed = static_cast<size_t>(packs * options.levelsPerPack);
        const int rarest = rules::kGroupBands[gi];
        auto inGroup = [&](const Entry& e) { return e.band <= rarest; };
        std::vector<Level> levels;
        if (gi == 0) {
            size_t first = std::min<size_t>(
                static_cast<size_t>(rules::kOpeningPacks * options.levelsPerPack), needed);
            levels = campaign.Pick(
                poolOf([&](const Entry& e) { return e.word->everyday && inGroup(e); }), g, first,
                true, options.reuseWheels ? 1 << 30 : rules::kOpeningUses);
            OrderByDifficulty(levels);
            SpreadRepeats(levels, rules::kFirstGroupGap, 40);
        }
        auto pool = poolOf(inGroup);
        const int cap = gi == 0 && !options.reuseWheels ? rules::kFirstGroupUses : 1 << 30;
        std::vector<Level> rest = campaign.Pick(pool, g, needed - levels.size(), false, cap);
        if (levels.size() + rest.size() < needed) {
            auto more = campaign.Pick(pool, g, needed - levels.size() - rest.size(), true, cap);
            rest.insert(rest.end(), more.begin(), more.end());
        }
        OrderByDifficulty(rest);
        if (gi == 0) {
            // The opening's last levels come before the rest's first: spread across the seam.
            const size_t seam = std::min<size_t>(levels.size(), rules::kFirstGroupGap);
            rest.insert(rest.begin(), levels.end() - static_cast<long>(seam), levels.end());
            levels.resize(levels.size() - seam);
            SpreadRepeats(rest, rules::kFirstGroupGap, 40, seam);
        } else {
            SpreadRepeats(rest);
        }
        levels.insert(levels.end(), rest.begin(), rest.end());
        for (size_t i = 0, have = levels.size();
             options.reuseWheels && have && levels.size() < needed; ++i)
            levels.push_back(levels[i % have]);
        if (levels.size() < needed) {
            throw std::runtime_error("the vocabulary fills only " + std::to_string(levels.size()) +
                                     " of the " + std::to_string(needed) + " levels of group " +
                                     std::to_string(g.world));
        }
        for (size_t i = 0; i < needed; ++i, ++levelNumber) {
            const Level& l = levels[i];
            std::mt19937 rng(options.seed + static_cast<std::uint32_t>(levelNumber) * 7919u);
            std::string wheel = text::Encode(Shuffled(l.wheel.letters, rng));
            std::string base = text::Encode(l.wheel.letters);
            int pack = g.firstPack + static_cast<int>(i) / options.levelsPerPack;
            int index = 1;
            for (const Entry* a : l.answers) {
                content.levels.push_back({g.world, pack, levelNumber, index++, base, wheel,
                                          text::Encode(a->word->plain), a->word->score,
                                          text::Encode(a->word->vowelled)});
            }
        }
    }

    auto all = poolOf([](const Entry&) { return true; });
    for (const rules::SetRange& range : rules::kSetRanges) {
        struct Set {
            Wheel wheel;
            std::vector<const Entry*> words;
            bool campaignWheel;
        };
        std::vector<Set> sets;
        for (const Wheel& w : Candidates(all, range.length, range.length, true)) {
            Set s{w, {}, campaignWheels.count(w.key) > 0};
            if (w.base) s.words.push_back(w.base);
            for (const Entry* e : all) {
                if (s.words.size() >= kSetWords) break;
                if (e == w.base || !Fits(e->counts, w.counts) || ClashesWith(*e, s.words)) continue;
                s.words.push_back(e);
            }
            if (s.words.size() >= 2) sets.push_back(std::move(s));
        }
        // Fresh wheels first, then sets with more words (a round shows 8), then common bases.
        std::stable_sort(sets.begin(), sets.end(), [](const Set& a, const Set& b) {
            if (a.campaignWheel != b.campaignWheel) return !a.campaignWheel;
            size_t na = std::min<size_t>(a.words.size(), 8),
                   nb = std::min<size_t>(b.words.size(), 8);
            if (na != nb) return na > nb;
            return a.words.size() > b.words.size();
        });
        size_t count = static_cast<size_t>(range.last - range.first + 1);
        for (size_t i = 0, have = sets.size(); options.reuseWheels && have && sets.size() < count;
             ++i)
            sets.push_back(sets[i % have]);
        if (sets.size() < count) {
            throw std::runtime_error("the vocabulary holds only " + std::to_string(sets.size()) +
                                     " wheels of " + std::to_string(range.length) + " letters");
        }
        for (int id = range.first; id <= range.last; ++id) {
            Set& s = sets[static_cast<size_t>(id - range.first)];
            content.setsOnCampaignWheels += s.campaignWheel;
            std::sort(s.words.begin(), s.words.end(), ByEvidence);
            std::mt19937 rng(options.seed ^ (0x9E3779B9u * static_cast<std::uint32_t>(id + 1)));
            std::string wheel = text::Encode(Shuffled(s.wheel.letters, rng));
            int index = 1;
            for (const Entry* e : s.words) {
                content.sets.push_back({id, range.length, index++, wheel,
                                        text::Encode(e->word->plain), e->word->score,
                                        text::Encode(e->word->vowelled)});
            }
        }
    }
    return content;
}
