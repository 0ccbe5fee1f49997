#include "Lexicon.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "Text.h"

namespace {

constexpr size_t kMinLetters = 3;
constexpr size_t kMaxLetters = 7;
constexpr size_t kMeaningItems = 8;
constexpr size_t kClueItems = 3;

struct Sense {
    std::u32string pos;
    std::vector<std::u32string> items;
};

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

// A thesaurus item as a meaning item: hyphens and runs of blanks become one "|".
std::u32string CleanItem(std::u32string_view raw) {
    std::u32string spaced;
    for (char32_t c : raw) {
        if (c == U'-' || c == U'\t' || c == U'|') c = U' ';
        if (c == U' ' && (spaced.empty() || spaced.back() == U' ' || spaced.back() == U'(')) {
            continue;
        }
        if (c == U')' && !spaced.empty() && spaced.back() == U' ') spaced.pop_back();
        spaced += c;
    }
    while (!spaced.empty() && spaced.back() == U' ') spaced.pop_back();
    if (spaced == U"()") return {};
    for (char32_t& c : spaced) {
        if (c == U' ') c = U'|';
    }
    return spaced;
}

// Shadda on the first letter is left over from a dropped article.
bool IsArtefact(const std::u32string& vowelled) {
    if (vowelled.empty() || text::IsMark(vowelled[0])) return true;
    for (size_t i = 1; i < vowelled.size() && text::IsMark(vowelled[i]); ++i) {
        if (vowelled[i] == 0x0651) return true;
    }
    return false;
}

// An unmarked alif-lam is the definite article, not part of the word.
bool IsDefinite(const std::u32string& vowelled) {
    return vowelled.size() > 2 && vowelled[0] == 0x0627 && vowelled[1] == 0x0644;
}

// No vowel marks, or only a shadda as headwords often carry.
bool IsUnvowelled(const std::u32string& item) {
    for (char32_t ch : item) {
        if (text::IsMark(ch) && ch != 0x0651) return false;
    }
    return true;
}

}  // namespace

Lexicon Lexicon::FromThesaurus(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read thesaurus " + path);
    std::map<std::u32string, int> score;
    std::map<std::u32string, std::map<std::u32string, int>> forms;
    std::map<std::u32string, std::vector<Sense>> senses;

    std::string line;
    std::getline(in, line);  // encoding
    while (std::getline(in, line)) {
        std::u32string head = text::Decode(text::Trim(line));
        size_t bar = head.rfind(U'|');
        if (bar == std::u32string::npos) continue;
        int count = std::atoi(text::Encode(head.substr(bar + 1)).c_str());
        std::u32string headword = head.substr(0, bar);
        for (int n = 0; n < count && std::getline(in, line); ++n) {
            std::vector<std::u32string> parts = Split(text::Decode(text::Trim(line)), U'|');
            if (parts.size() < 2) continue;
            std::u32string pos = parts[0];
            std::vector<std::u32string> items{headword};
            items.insert(items.end(), parts.begin() + 1, parts.end());
            for (size_t i = 0; i < items.size(); ++i) {
                std::u32string vowelled = CleanItem(items[i]);
                std::u32string plain = text::Plain(vowelled);
                if (!text::AllLetters(plain) || plain.size() < kMinLetters ||
                    plain.size() > kMaxLetters || IsDefinite(vowelled)) {
                    continue;
                }
                ++score[plain];
                if (i > 0 && !IsArtefact(vowelled)) ++forms[plain][vowelled];
                Sense sense{pos, {}};
                for (size_t j = 0; j < items.size(); ++j) {
                    if (j != i) sense.items.push_back(items[j]);
                }
                senses[plain].push_back(std::move(sense));
            }
        }
    }

    std::map<std::u32string, std::u32string> vowelledOf;
    for (const auto& [plain, counts] : forms) {
        int best = 0;
        for (const auto& [form, n] : counts) {
            if (n > best) {
                best = n;
                vowelledOf[plain] = form;
            }
        }
    }

    Lexicon lexicon;
    for (const auto& [plain, vowelled] : vowelledOf) {
        LexiconWord word;
        word.plain = plain;
        word.score = score[plain];
        word.vowelled = vowelled;
        // Meaning: each part of speech followed by its synonyms.
        std::set<std::u32string> seen{plain};
        std::vector<std::pair<std::u32string, std::vector<std::u32string>>> byPos;
        std::vector<std::u32string> clueItems;
        size_t itemCount = 0;
        for (const Sense& sense : senses[plain]) {
            for (const std::u32string& raw : sense.items) {
                std::u32string item = CleanItem(raw);
                // Headwords come without marks; write them vowelled where the word is known.
                if (IsUnvowelled(item)) {
                    auto known = vowelledOf.find(text::Plain(item));
                    if (known != vowelledOf.end()) item = known->second;
                }
                std::u32string itemPlain = text::Plain(item);
                if (item.empty() || !seen.insert(itemPlain).second) continue;
                if (clueItems.size() < kClueItems &&
                    itemPlain.find(plain) == std::u32string::npos) {
                    clueItems.push_back(item);
                }
                if (itemCount >= kMeaningItems) continue;
                auto group = std::find_if(byPos.begin(), byPos.end(),
                                          [&](const auto& g) { return g.first == sense.pos; });
                if (group == byPos.end()) {
                    byPos.push_back({sense.pos, {}});
                    group = byPos.end() - 1;
                }
                group->second.push_back(item);
                ++itemCount;
            }
        }
        if (clueItems.empty()) continue;
        std::u32string meaning;
        for (const auto& [pos, items] : byPos) {
            if (!meaning.empty()) meaning += U" - ";
            meaning += pos;
            for (const std::u32string& item : items) meaning += U" - " + item;
        }
        std::u32string clue;
        for (const std::u32string& item : clueItems) {
            if (!clue.empty()) clue += U" - ";
            clue += item;
        }
        word.meaning = text::Encode(meaning);
        word.clue = text::Encode(clue);
        lexicon.words_.push_back(std::move(word));
    }
    return lexicon;
}
