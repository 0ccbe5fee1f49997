#include "WordSources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "ContentRules.h"
#include "Speller.h"
#include "Text.h"
#include "UsageEvidence.h"

namespace word_sources {
namespace {

void AddPlain(std::string_view raw, std::set<std::u32string>& words) {
    std::u32string folded = text::Fold(text::Decode(text::Trim(raw)));
    if (folded.size() >= rules::kMinCorpusLetters && folded.size() <= rules::kMaxCorpusLetters &&
        text::AllLetters(folded)) {
        words.insert(std::move(folded));
    }
}

bool FitsWheel(const std::u32string& w) {
    return w.size() >= static_cast<size_t>(rules::kMinAnswerLetters) &&
           w.size() <= static_cast<size_t>(rules::kMaxAnswerLetters);
}

std::ifstream OpenOrThrow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

const std::vector<std::u32string> kClitics{U"", U"و", U"ف", U"ب", U"ل", U"ك"};
const std::vector<std::u32string> kArticles{U"ال", U"وال", U"فال", U"بال", U"كال", U"لل"};
const std::vector<std::u32string> kPronouns{U"ه", U"ها", U"هم", U"هما", U"هن", U"ي",
                                            U"ك", U"كم", U"كن", U"نا",  U"ني"};
const std::vector<std::u32string> kNounEndings{U"",   U"ة",  U"ات",  U"ون",
                                               U"ين", U"ان", U"تان", U"تين"};
const std::vector<std::u32string> kPastEndings{U"ت",  U"تم", U"تن", U"تما",
                                               U"نا", U"وا", U"ا",  U"ن"};
const std::vector<std::u32string> kPresentPrefixes{U"ي",  U"ت",  U"ن",  U"أ",
                                                   U"سي", U"ست", U"سن", U"سأ"};
const std::vector<std::u32string> kPresentEndings{U"", U"ون", U"ين", U"ان", U"ن"};

// The past tense with its subject endings. The speller takes دعات، رماوا، قالنا for words
// (its rules join any ending to any stem), so a verb whose last letter is weak is conjugated
// here: دعت، دعوا، دعوت، رمينا; one with a long alef inside shortens it before a consonant
// ending: قالت، قالوا but قلنا، قلتم.
std::vector<std::u32string> PastForms(const std::u32string& stem) {
    static const std::vector<std::u32string> kVowelEndings{U"ت", U"تا", U"وا", U"ا"};
    static const std::vector<std::u32string> kConsonantEndings{U"ت",   U"تم", U"تن",
                                                               U"تما", U"نا", U"ن"};
    std::vector<std::u32string> forms;
    const char32_t last = stem.back();
    if (last == U'ا' || last == U'ى') {
        const std::u32string base = stem.substr(0, stem.size() - 1);
        for (std::u32string_view e : {U"ت", U"تا", U"وا"})
            forms.push_back(base + std::u32string(e));
        const std::u32string weak = base + (last == U'ا' ? U'و' : U'ي');
        for (const std::u32string& e : kConsonantEndings) forms.push_back(weak + e);
        forms.push_back(weak + U'ا');
        return forms;
    }
    const bool hollow = stem.size() >= 3 && stem[stem.size() - 2] == U'ا';
    for (const std::u32string& e : hollow ? kVowelEndings : kPastEndings) forms.push_back(stem + e);
    if (hollow) {
        std::u32string shortened = stem;
        shortened.erase(shortened.size() - 2, 1);
        for (const std::u32string& e : kConsonantEndings) forms.push_back(shortened + e);
    }
    return forms;
}

// What follows the present prefix: the stem, and for a weak last letter the forms the speller
// would otherwise miss (يدعو، يرمي، يدعون) instead of يدعا، يدعاون.
std::vector<std::u32string> PresentForms(const std::u32string& stem) {
    std::vector<std::u32string> forms;
    const char32_t last = stem.back();
    if (last == U'ا' || last == U'ى') {
        const std::u32string base = stem.substr(0, stem.size() - 1);
        // يسعى، يُرمى are words; يدعا is not.
        if (last == U'ى') forms.push_back(stem);
        forms.push_back(base + (last == U'ا' ? U'و' : U'ي'));
        forms.push_back(base + U"ون");
        forms.push_back(base + U"ين");
        return forms;
    }
    for (const std::u32string& e : kPresentEndings) forms.push_back(stem + e);
    return forms;
}

void Try(const std::u32string& form, const Speller& speller, std::set<std::u32string>& words,
         const Speller* second = nullptr) {
    std::u32string folded = text::Fold(form);
    if (!FitsWheel(folded) || words.count(folded)) return;
    if (speller.Accepts(form) && (!second || second->Accepts(form)))
        words.insert(std::move(folded));
}

}  // namespace

void AddSpellingList(const std::string& path, std::set<std::u32string>& words,
                     const Speller* second) {
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view stem =
            std::string_view(line).substr(0, line.find_first_of("/ \t\r"));
        if (second && !second->Accepts(text::Decode(text::Trim(stem)))) continue;
        AddPlain(stem, words);
    }
}

void AddDictionaryIndex(const std::string& path, std::set<std::u32string>& words) {
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    while (std::getline(in, line)) {
        std::string_view head = std::string_view(line).substr(0, line.find('\t'));
        if (text::Trim(head).find(' ') != std::string_view::npos) continue;
        AddPlain(head, words);
    }
}

void AddSeenForms(const UsageEvidence& evidence, const Speller& speller,
                  std::set<std::u32string>& words) {
    // As written and folded: the speller refuses a folded أجنبية (اجنبية), and a few folded
    // spellings only (مساله).
    for (const auto* forms : {&evidence.written(), &evidence.forms()}) {
        std::vector<std::u32string> sorted(forms->begin(), forms->end());
        std::sort(sorted.begin(), sorted.end());
        for (const std::u32string& form : sorted) Try(form, speller, words);
    }
}

void AddItemWords(const Lexicon& lexicon, std::set<std::u32string>& words) {
    for (const LexiconWord& w : lexicon.words()) {
        for (const std::string& t : {w.meaning, w.clue}) {
            std::u32string token;
            for (char32_t c : text::Decode(t) + U' ') {
                if (c == U' ' || c == U'-') {
                    std::u32string f = text::Fold(text::WithoutPunctuation(token));
                    if (f.size() >= rules::kMinCorpusLetters &&
                        f.size() <= rules::kMaxCorpusLetters && text::AllLetters(f))
                        words.insert(f);
                    token.clear();
                } else {
                    token += c;
                }
            }
        }
    }
}

void AddInflections(const Lexicon& lexicon, const Speller& speller, std::set<std::u32string>& words,
                    const Speller* second) {
    for (const LexiconWord& w : lexicon.words()) {
        const std::u32string& stem = w.plain;
        if (w.pos == vowelling::Pos::Verb) {
            for (const std::u32string& p :
                 {std::u32string(), std::u32string(U"و"), std::u32string(U"ف")}) {
                Try(p + stem, speller, words, second);
                for (const std::u32string& form : PastForms(stem))
                    Try(p + form, speller, words, second);
                // A final ى is written ا before a pronoun: أعطى، أعطاه.
                const std::u32string joined =
                    stem.back() == U'ى' ? stem.substr(0, stem.size() - 1) + U'ا' : stem;
                for (const std::u32string& e : kPronouns)
                    Try(p + joined + e, speller, words, second);
                for (const std::u32string& form : PresentForms(stem)) {
                    for (const std::u32string& pre : kPresentPrefixes)
                        Try(p + pre + form, speller, words, second);
                }
            }
            continue;
        }
        const bool feminine = stem.back() == U'ة';
        const std::u32string joined = feminine ? stem.substr(0, stem.size() - 1) + U'ت' : stem;
        const std::u32string bare = feminine ? stem.substr(0, stem.size() - 1) : stem;
        for (const std::u32string& e : kNounEndings) {
            std::u32string form = feminine && !e.empty() ? bare + e : stem + e;
            for (const std::u32string& c : kClitics) Try(c + form, speller, words, second);
            for (const std::u32string& a : kArticles) Try(a + form, speller, words, second);
        }
        for (const std::u32string& c : kClitics) {
            for (const std::u32string& p : kPronouns) Try(c + joined + p, speller, words, second);
        }
    }
}

void KeepSpellable(const std::vector<std::string>& wheels, std::set<std::u32string>& words) {
    // A wheel's letters, folded, counted; spaces and other separators are no letters.
    std::vector<std::map<char32_t, int>> counts;
    std::set<std::u32string> seen;
    for (const std::string& wheel : wheels) {
        std::u32string letters = text::Fold(text::Decode(wheel));
        std::erase(letters, U' ');
        std::sort(letters.begin(), letters.end());
        if (!seen.insert(letters).second) continue;
        std::map<char32_t, int> count;
        for (char32_t c : letters) ++count[c];
        counts.push_back(std::move(count));
    }
    const auto spellable = [&](const std::u32string& word) {
        std::map<char32_t, int> need;
        for (char32_t c : word) ++need[c];
        return std::any_of(counts.begin(), counts.end(), [&](const std::map<char32_t, int>& have) {
            return std::all_of(need.begin(), need.end(), [&](const auto& letter) {
                const auto it = have.find(letter.first);
                return it != have.end() && it->second >= letter.second;
            });
        });
    };
    std::erase_if(words, [&](const std::u32string& word) { return !spellable(word); });
}

}  // namespace word_sources
