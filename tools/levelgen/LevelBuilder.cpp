#include "LevelBuilder.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <stdexcept>

#include "ContentRules.h"
#include "Text.h"

namespace {

using Counts = std::array<std::uint8_t, 42>;

Counts CountLetters(const std::u32string& word) {
    Counts counts{};
    for (char32_t c : word) ++counts[c - 0x0621];
    return counts;
}

struct Entry {
    const LexiconWord* word;
    Counts counts;
};

struct Candidate {
    const Entry* base;
    std::vector<const Entry*> words;  // commonest first
};

bool ByScore(const Entry* a, const Entry* b) {
    if (a->word->score != b->word->score) return a->word->score > b->word->score;
    return a->word->plain < b->word->plain;
}

// Every vocabulary word spelled from the base's letters, commonest first.
std::vector<const Entry*> Spelled(const Entry& base, const std::vector<Entry>& entries) {
    std::vector<const Entry*> words;
    for (const Entry& e : entries) {
        if (e.word->plain.size() > base.word->plain.size() ||
            e.word->plain.size() < static_cast<size_t>(rules::kMinAnswerLetters)) {
            continue;
        }
        bool fits = true;
        for (char32_t c : e.word->plain) {
            size_t i = c - 0x0621;
            if (e.counts[i] > base.counts[i]) {
                fits = false;
                break;
            }
        }
        if (fits) words.push_back(&e);
    }
    std::sort(words.begin(), words.end(), ByScore);
    return words;
}

// Platform-independent shuffle: only the engine's raw output is used.
std::u32string Wheel(const std::u32string& letters, std::mt19937& rng) {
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

// Anagrams give the same wheel and the same answers: keep the first of each letter set.
std::vector<Candidate> DistinctWheels(const std::vector<Candidate>& sorted) {
    std::set<std::u32string> seen;
    std::vector<Candidate> distinct;
    for (const Candidate& c : sorted) {
        std::u32string letters = c.base->word->plain;
        std::sort(letters.begin(), letters.end());
        if (seen.insert(letters).second) distinct.push_back(c);
    }
    return distinct;
}

template <class T>
std::vector<T> TakeCycling(const std::vector<T>& pool, size_t count) {
    if (pool.empty()) throw std::runtime_error("the vocabulary holds no wheel for a range");
    std::vector<T> taken;
    for (size_t i = 0; i < count; ++i) taken.push_back(pool[i % pool.size()]);
    return taken;
}

}  // namespace

LevelContent BuildLevels(const Lexicon& lexicon, const BuildOptions& options) {
    std::vector<Entry> entries;
    for (const LexiconWord& w : lexicon.words()) entries.push_back({&w, CountLetters(w.plain)});

    LevelContent content;
    int levelNumber = 1;
    for (const rules::Group& group : rules::kGroups) {
        std::vector<Candidate> candidates;
        for (const Entry& e : entries) {
            int n = static_cast<int>(e.word->plain.size());
            if (n < group.minWheel || n > group.maxWheel) continue;
            std::vector<const Entry*> words = Spelled(e, entries);
            if (static_cast<int>(words.size()) < group.minAnswers) continue;
            // The base word always makes the cut: it uses every letter of the wheel.
            std::vector<const Entry*> answers{&e};
            for (const Entry* w : words) {
                if (static_cast<int>(answers.size()) >= group.maxAnswers) break;
                if (w != &e) answers.push_back(w);
            }
            std::sort(answers.begin(), answers.end(), ByScore);
            candidates.push_back({&e, std::move(answers)});
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return ByScore(a.base, b.base); });
        candidates = DistinctWheels(candidates);
        int packs = group.lastPack ? group.lastPack - group.firstPack + 1 : options.group3Packs;
        if (packs == 0) {
            packs = std::max<int>(1, static_cast<int>(candidates.size()) / options.levelsPerPack);
        }
        std::vector<Candidate> chosen =
            TakeCycling(candidates, static_cast<size_t>(packs * options.levelsPerPack));
        // Shorter wheels first, then the commonest words.
        std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) {
            return a.base->word->plain.size() < b.base->word->plain.size();
        });
        size_t next = 0;
        for (int p = 0; p < packs; ++p) {
            for (int l = 0; l < options.levelsPerPack; ++l, ++levelNumber) {
                const Candidate& c = chosen[next++];
                std::mt19937 rng(options.seed + static_cast<std::uint32_t>(levelNumber) * 7919u);
                std::string wheel = text::Encode(Wheel(c.base->word->plain, rng));
                int index = 1;
                for (const Entry* a : c.words) {
                    content.levels.push_back({group.world, group.firstPack + p, levelNumber,
                                              index++, text::Encode(c.base->word->plain), wheel,
                                              text::Encode(a->word->plain), a->word->score,
                                              text::Encode(a->word->vowelled)});
                }
            }
        }
    }

    for (const rules::SetRange& range : rules::kSetRanges) {
        std::vector<Candidate> candidates;
        for (const Entry& e : entries) {
            if (static_cast<int>(e.word->plain.size()) != range.length) continue;
            candidates.push_back({&e, Spelled(e, entries)});
        }
        // Sets with more words make better rounds; a round shows at most 8 of them.
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            size_t na = std::min<size_t>(a.words.size(), 8),
                   nb = std::min<size_t>(b.words.size(), 8);
            if (na != nb) return na > nb;
            return ByScore(a.base, b.base);
        });
        candidates = DistinctWheels(candidates);
        std::vector<Candidate> chosen =
            TakeCycling(candidates, static_cast<size_t>(range.last - range.first + 1));
        for (int id = range.first; id <= range.last; ++id) {
            const Candidate& c = chosen[static_cast<size_t>(id - range.first)];
            std::mt19937 rng(options.seed ^ (0x9E3779B9u * static_cast<std::uint32_t>(id + 1)));
            std::string wheel = text::Encode(Wheel(c.base->word->plain, rng));
            int index = 1;
            for (const Entry* w : c.words) {
                content.sets.push_back({id, range.length, index++, wheel,
                                        text::Encode(w->word->plain), w->word->score,
                                        text::Encode(w->word->vowelled)});
            }
        }
    }
    return content;
}
