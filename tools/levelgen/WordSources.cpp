#include "WordSources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "ContentRules.h"
#include "Speller.h"
#include "SubtitleCounts.h"
#include "Text.h"
#include "UsageEvidence.h"
#include "data/Corpus.h"

namespace word_sources {
namespace {

namespace ev = CorpusEvidence;
using Form = std::pair<std::u32string, std::u32string>;

constexpr char32_t kShadda = 0x0651;
constexpr char32_t kSukun = 0x0652;
// A family this large in a list of written forms says a word is in use even when the word alone
// is not listed (the lists hold the commonest forms only).
constexpr int kMinFamily = 2;

bool FitsCorpus(std::u32string_view w) {
    return w.size() >= static_cast<size_t>(rules::kMinCorpusLetters) &&
           w.size() <= static_cast<size_t>(rules::kMaxCorpusLetters) && text::AllLetters(w);
}

bool FitsWheel(std::u32string_view w) {
    return w.size() >= static_cast<size_t>(rules::kMinAnswerLetters) &&
           w.size() <= static_cast<size_t>(rules::kMaxAnswerLetters) && text::AllLetters(w);
}

std::ifstream OpenOrThrow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

void Put(CorpusForms& forms, const std::u32string& spelling, int evidence,
         const std::u32string& vowelled = {}) {
    CorpusForm& f = forms[spelling];
    f.evidence |= evidence;
    if (f.vowelled.empty()) f.vowelled = vowelled;
}

bool Accepted(const Sources& s, const std::u32string& form) {
    return (s.speller && s.speller->Accepts(form)) || (s.second && s.second->Accepts(form));
}

// --- Readings of regular forms -------------------------------------------------------------

bool IsSun(char32_t c) {
    return std::u32string_view(U"تثدذرزسشصضطظلن").find(c) != std::u32string_view::npos;
}

// The reading without the marks on its last letter, the shadda kept: the stem an ending joins.
std::u32string Stem(std::u32string_view vowelled) {
    std::u32string v(vowelled);
    while (!v.empty() && text::IsMark(v.back()) && v.back() != kShadda) v.pop_back();
    return v;
}

// The last letter of a reading, or 0.
char32_t LastLetter(std::u32string_view vowelled) {
    for (size_t i = vowelled.size(); i-- > 0;) {
        if (!text::IsMark(vowelled[i])) return vowelled[i];
    }
    return 0;
}

// A reading an ending can follow: a consonant last, marked letters throughout.
bool Joinable(std::u32string_view vowelled) {
    const char32_t last = LastLetter(vowelled);
    return last != 0 && std::u32string_view(U"اىويآ").find(last) == std::u32string_view::npos &&
           vowelling::HasVowels(vowelled);
}

// The article before a reading: a sun letter takes it with a shadda (السَّمَاء).
std::u32string WithArticle(std::u32string_view lam, std::u32string_view vowelled) {
    if (vowelled.empty() || vowelled[0] == U'ا') return {};
    std::u32string out(lam);  // its lam carries a sukun
    if (!IsSun(vowelled[0])) return out + std::u32string(vowelled);
    out.pop_back();
    out += vowelled[0];
    out += kShadda;
    const size_t rest = vowelled.size() > 1 && vowelled[1] == kShadda ? 2 : 1;
    return out + std::u32string(vowelled.substr(rest));
}

struct Affix {
    std::u32string_view plain, vowelled;
};

constexpr Affix kClitics[]{{U"", U""},   {U"و", U"وَ"}, {U"ف", U"فَ"},
                           {U"ب", U"بِ"}, {U"ل", U"لِ"}, {U"ك", U"كَ"}};
constexpr Affix kVerbClitics[]{{U"", U""}, {U"و", U"وَ"}, {U"ف", U"فَ"}};
// The article after a clitic; its lam written with sukun, or doubled into a sun letter.
constexpr Affix kArticles[]{{U"ال", U"الْ"},   {U"وال", U"وَالْ"}, {U"فال", U"فَالْ"},
                            {U"بال", U"بِالْ"}, {U"كال", U"كَالْ"}, {U"لل", U"لِلْ"}};
// After a noun (with the nominative vowel on its last letter).
constexpr Affix kNounPronouns[]{{U"ه", U"ُهُ"},   {U"ها", U"ُهَا"}, {U"هم", U"ُهُمْ"}, {U"هما", U"ُهُمَا"},
                                {U"هن", U"ُهُنَّ"}, {U"ي", U"ِي"},   {U"ك", U"ُكَ"},   {U"كم", U"ُكُمْ"},
                                {U"كن", U"ُكُنَّ"}, {U"نا", U"ُنَا"}};
constexpr Affix kNounEndings[]{
    {U"ة", U"َة"}, {U"ات", U"َات"}, {U"ون", U"ُونَ"}, {U"ين", U"ِينَ"}, {U"ان", U"َانِ"}};
constexpr Affix kFeminineEndings[]{{U"ات", U"َات"}, {U"تان", U"َتَانِ"}, {U"تين", U"َتَيْنِ"}};
// After a past-tense stem without its last vowel.
constexpr Affix kPastEndings[]{{U"ت", U"َتْ"},   {U"تم", U"ْتُمْ"}, {U"تن", U"ْتُنَّ"}, {U"تما", U"ْتُمَا"},
                               {U"نا", U"ْنَا"}, {U"وا", U"ُوا"}, {U"ا", U"َا"},   {U"ن", U"ْنَ"}};
constexpr Affix kPresentPrefixes[]{{U"ي", U""},  {U"ت", U""},  {U"ن", U""},  {U"أ", U""},
                                   {U"سي", U""}, {U"ست", U""}, {U"سن", U""}, {U"سأ", U""}};
constexpr std::u32string_view kPresentEndings[]{U"", U"ون", U"ين", U"ان", U"ن"};

// A form and its reading; the reading only when the stem's is known and an ending can join it.
struct Maker {
    std::vector<Form> out;
    void Add(std::u32string form, std::u32string vowelled = {}) {
        if (FitsWheel(form)) out.emplace_back(std::move(form), std::move(vowelled));
    }
};

// Past persons: a weak last letter and a long alef inside change the stem (دعت، دعوا، رمينا;
// قالت but قلنا); a doubled last letter is written twice before a consonant ending (رددنا),
// which is left to the written evidence.
void PastForms(const std::u32string& stem, const std::u32string& vowelled, Maker& m) {
    const char32_t last = stem.back();
    if (last == U'ا' || last == U'ى') {
        const std::u32string base = stem.substr(0, stem.size() - 1);
        for (std::u32string_view e : {U"ت", U"تا", U"وا"}) m.Add(base + std::u32string(e));
        const std::u32string weak = base + (last == U'ا' ? U'و' : U'ي');
        for (std::u32string_view e : {U"ت", U"تم", U"تن", U"تما", U"نا", U"ن", U"ا"})
            m.Add(weak + std::u32string(e));
        return;
    }
    const bool doubled =
        vowelled.find(kShadda) != std::u32string::npos && Stem(vowelled).back() == kShadda;
    const bool hollow = stem.size() >= 3 && stem[stem.size() - 2] == U'ا';
    const bool readable = Joinable(vowelled) && !doubled && !hollow;
    for (const Affix& e : kPastEndings) {
        const bool vowelEnding = e.vowelled[0] != kSukun;
        if ((doubled || hollow) && !vowelEnding) continue;
        m.Add(stem + std::u32string(e.plain),
              readable ? Stem(vowelled) + std::u32string(e.vowelled) : std::u32string());
    }
    if (hollow) {
        std::u32string shortened = stem;
        shortened.erase(shortened.size() - 2, 1);
        for (std::u32string_view e : {U"ت", U"تم", U"تن", U"تما", U"نا", U"ن"})
            m.Add(shortened + std::u32string(e));
    }
}

// What follows the present prefix, or nothing when the past stem does not tell it: a hollow or
// an initial و verb changes its vowel letter (قال يقول، وصل يصل). Form IV drops its hamza and
// the forms with an initial alef drop it (أكرم يكرم، استخدم يستخدم); form I keeps it (أكل يأكل).
std::vector<std::u32string> PresentStems(const std::u32string& stem) {
    if (stem.size() < 3 || stem[0] == U'و') return {};
    const char32_t last = stem.back();
    if (last == U'ا' || last == U'ى') {
        const std::u32string base = stem.substr(0, stem.size() - 1);
        std::vector<std::u32string> forms;
        // يسعى، يُرمى are words; يدعا is not.
        if (last == U'ى') forms.push_back(stem);
        forms.push_back(base + (last == U'ا' ? U'و' : U'ي'));
        forms.push_back(base + U"ون");
        forms.push_back(base + U"ين");
        return forms;
    }
    if (stem[stem.size() - 2] == U'ا') return {};
    std::u32string body = stem;
    if (body[0] == U'ا' || (body[0] == U'أ' && body.size() == 4)) body.erase(0, 1);
    std::vector<std::u32string> forms;
    for (std::u32string_view e : kPresentEndings) forms.push_back(body + std::u32string(e));
    return forms;
}

}  // namespace

std::vector<Form> CaseAndNumberForms(const LexiconWord& word) {
    Maker m;
    if (word.pos != vowelling::Pos::Noun) return m.out;
    const std::u32string& stem = word.plain;
    const std::u32string& v = word.vowelled;
    const bool readable = Joinable(v);
    const char32_t last = stem.back();
    if (last == U'ة') {
        if (!readable) return m.out;
        const std::u32string bare = stem.substr(0, stem.size() - 1);
        std::u32string vb = Stem(v);
        vb = Stem(vb.substr(0, vb.size() - 1));  // the ة and the vowel before it
        for (const Affix& e : {kFeminineEndings[1], kFeminineEndings[2]})
            m.Add(bare + std::u32string(e.plain), vb + std::u32string(e.vowelled));
        return m.out;
    }
    if (std::u32string_view(U"اىويءآ").find(last) != std::u32string_view::npos) return m.out;
    // A word that takes no tanween: the broken plurals مساجد، شوارع، مفاتيح, and the colour
    // and elative pattern أحمر، أكبر. No dictionary marks them, so their patterns decide.
    const bool diptote =
        (stem.size() >= 5 && stem[2] == U'ا') || (stem.size() == 4 && stem[0] == U'أ');
    const std::u32string vs = readable ? Stem(v) : std::u32string();
    if (!diptote) m.Add(stem + U'ا', readable ? vs + U"ًا" : std::u32string());
    m.Add(stem + U"ان", readable ? vs + U"َانِ" : std::u32string());
    m.Add(stem + U"ين", readable ? vs + U"َيْنِ" : std::u32string());
    return m.out;
}

std::vector<Form> RegularForms(const LexiconWord& word) {
    Maker m;
    const std::u32string& stem = word.plain;
    const std::u32string& v = word.vowelled;
    const bool readable = Joinable(v);
    if (word.pos == vowelling::Pos::Verb) {
        Maker persons;
        persons.Add(stem, v);
        PastForms(stem, v, persons);
        for (const std::u32string& body : PresentStems(stem)) {
            for (const Affix& pre : kPresentPrefixes) persons.Add(std::u32string(pre.plain) + body);
        }
        for (const Affix& c : kVerbClitics) {
            for (const auto& [form, reading] : persons.out) {
                m.Add(std::u32string(c.plain) + form,
                      reading.empty() ? std::u32string() : std::u32string(c.vowelled) + reading);
            }
        }
        return m.out;
    }
    // Nouns: the word and its endings, with a clitic or the article before them.
    Maker bodies;
    bodies.Add(stem, v);
    const bool feminine = stem.back() == U'ة';
    std::u32string vb;  // the reading an ending joins
    if (feminine && readable) {
        vb = Stem(v);
        vb = Stem(vb.substr(0, vb.size() - 1));
    } else if (readable) {
        vb = Stem(v);
    }
    if (feminine) {
        bodies.Add(stem.substr(0, stem.size() - 1) + U"ات",
                   vb.empty() ? std::u32string() : vb + U"َات");
    } else {
        for (const Affix& e : kNounEndings)
            bodies.Add(stem + std::u32string(e.plain),
                       vb.empty() ? std::u32string() : vb + std::u32string(e.vowelled));
    }
    for (const Form& f : CaseAndNumberForms(word)) bodies.Add(f.first, f.second);
    for (const auto& [form, reading] : bodies.out) {
        for (const Affix& c : kClitics) {
            m.Add(std::u32string(c.plain) + form,
                  reading.empty() ? std::u32string() : std::u32string(c.vowelled) + reading);
        }
        for (const Affix& a : kArticles) {
            m.Add(std::u32string(a.plain) + form,
                  reading.empty() ? std::u32string() : WithArticle(a.vowelled, reading));
        }
    }
    // Pronoun suffixes: the feminine ending is written ت before them (مدرستي).
    const std::u32string joined = feminine ? stem.substr(0, stem.size() - 1) + U'ت' : stem;
    const std::u32string vj = vb.empty() ? std::u32string() : (feminine ? vb + U"َت" : vb);
    for (const Affix& c : kClitics) {
        for (const Affix& p : kNounPronouns) {
            m.Add(std::u32string(c.plain) + joined + std::u32string(p.plain),
                  vj.empty() ? std::u32string()
                             : std::u32string(c.vowelled) + vj + std::u32string(p.vowelled));
        }
    }
    return m.out;
}

bool InUse(const Sources& s, std::u32string_view word) {
    const std::u32string w(word);
    if (s.subtitles && s.subtitles->Count(w) > 0) return true;
    if (s.webText && s.webText->written().count(w)) return true;
    if (s.webText && s.webText->FamilySize(w) >= kMinFamily) return true;
    return s.subtitles && UsageEvidence::FamilySize(w, [&](const std::u32string& f) {
                              return s.subtitles->Count(f) > 0;
                          }) >= kMinFamily;
}

void AddReviewed(const Sources& s, CorpusForms& forms) {
    for (const LexiconWord& w : s.lexicon->words()) {
        if (!w.reviewed) continue;
        if (FitsCorpus(w.plain)) Put(forms, w.plain, ev::kReviewed, w.vowelled);
        for (const auto& [form, reading] : RegularForms(w)) {
            if (form == w.plain) continue;
            if (forms.count(form) || Accepted(s, form))
                Put(forms, form, ev::kReviewedInflection, reading);
        }
    }
}

void AddWritten(const Sources& s, CorpusForms& forms) {
    auto add = [&](const std::u32string& w, int evidence) {
        if (!FitsWheel(w)) return;
        const auto known = forms.find(w);
        if (known != forms.end()) {
            known->second.evidence |= evidence;
        } else if (s.speller->Accepts(w)) {
            Put(forms, w, evidence);
        }
    };
    if (s.subtitles) {
        std::vector<std::u32string> sorted;
        for (const auto& [w, n] : s.subtitles->written()) sorted.push_back(w);
        std::sort(sorted.begin(), sorted.end());
        for (const std::u32string& w : sorted) add(w, ev::kSubtitles);
    }
    if (s.webText) {
        std::vector<std::u32string> sorted(s.webText->written().begin(),
                                           s.webText->written().end());
        std::sort(sorted.begin(), sorted.end());
        for (const std::u32string& w : sorted) add(w, ev::kWebText);
    }
}

void AddLexicon(const Sources& s, CorpusForms& forms) {
    for (const LexiconWord& w : s.lexicon->words()) {
        const auto known = forms.find(w.plain);
        const bool inUse = w.reviewed || known != forms.end() || InUse(s, w.plain);
        if (!inUse || !FitsCorpus(w.plain)) continue;
        Put(forms, w.plain, ev::kThesaurus, w.vowelled);
        // Its regular forms that people write get its reading.
        for (const auto& [form, reading] : RegularForms(w)) {
            const auto f = forms.find(form);
            if (f != forms.end() && f->second.vowelled.empty()) f->second.vowelled = reading;
        }
        if (w.reviewed) continue;
        for (const auto& [form, reading] : CaseAndNumberForms(w)) {
            if (forms.count(form) || Accepted(s, form)) Put(forms, form, ev::kThesaurus, reading);
        }
    }
}

void AddSpellingList(const Sources& s, const std::string& path, CorpusForms& forms) {
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::u32string stem = text::Decode(
            text::Trim(std::string_view(line).substr(0, line.find_first_of("/ \t\r"))));
        if (!FitsCorpus(stem)) continue;
        const auto known = forms.find(stem);
        if (known != forms.end()) {
            known->second.evidence |= ev::kSpellingList;
            continue;
        }
        if (s.second && !s.second->Accepts(stem)) continue;
        if (InUse(s, stem)) Put(forms, stem, ev::kSpellingList);
    }
}

void AddDictionaryIndex(const Sources& s, const std::string& path, CorpusForms& forms) {
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view head = text::Trim(std::string_view(line).substr(0, line.find('\t')));
        if (head.find(' ') != std::string_view::npos) continue;
        const std::u32string w = text::Plain(text::Decode(head));
        if (!FitsCorpus(w)) continue;
        const auto known = forms.find(w);
        if (known != forms.end()) {
            known->second.evidence |= ev::kDictionary;
        } else if (InUse(s, w)) {
            Put(forms, w, ev::kDictionary);
        }
    }
}

void AddAnswer(const std::u32string& word, const std::u32string& vowelled, CorpusForms& forms) {
    if (FitsCorpus(word)) Put(forms, word, ev::kThesaurus, vowelled);
}

void AddItemWords(const Lexicon& lexicon, CorpusForms& forms) {
    for (const LexiconWord& w : lexicon.words()) {
        for (const std::string& t : {w.meaning, w.clue}) {
            std::u32string token;
            for (char32_t c : text::Decode(t) + U' ') {
                if (c == U' ' || c == U'-') {
                    const std::u32string plain = text::Plain(text::WithoutPunctuation(token));
                    if (FitsCorpus(plain)) Put(forms, plain, ev::kItemWord);
                    token.clear();
                } else {
                    token += c;
                }
            }
        }
    }
}

namespace {

// How well a spelling is vouched for: reviewed, then written in a dictionary, then written by
// people (who often drop or misplace a hamza).
int Authority(int evidence) {
    if (evidence & (ev::kReviewed | ev::kReviewedInflection)) return 3;
    if (evidence & (ev::kThesaurus | ev::kDictionary | ev::kSpellingList | ev::kItemWord)) return 2;
    return 1;
}

// Whether a differs from b only by bare alefs where b has a seat.
bool BareOf(const std::u32string& a, const std::u32string& b) {
    if (a.size() != b.size() || a == b) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(a[i] == U'ا' && (b[i] == U'أ' || b[i] == U'إ' || b[i] == U'آ')))
            return false;
    }
    return true;
}

}  // namespace

void KeepBestSeats(CorpusForms& forms) {
    std::map<std::u32string, std::vector<std::u32string>> byFold;
    for (const auto& [spelling, f] : forms) byFold[text::Fold(spelling)].push_back(spelling);
    std::set<std::u32string> dropped;
    for (const auto& [key, spellings] : byFold) {
        if (spellings.size() < 2) continue;
        for (const std::u32string& a : spellings) {
            for (const std::u32string& b : spellings) {
                if (!BareOf(a, b)) continue;
                const int ea = forms[a].evidence, eb = forms[b].evidence;
                // A bare alef where a seat is as well vouched for is a seat left out; a seat
                // where the bare spelling is better vouched for is one put in wrongly.
                if (Authority(eb) >= Authority(ea) && !(ea & ev::kReviewed)) dropped.insert(a);
                if (Authority(ea) > Authority(eb) && !(eb & ev::kReviewed)) dropped.insert(b);
            }
        }
    }
    for (const std::u32string& w : dropped) forms.erase(w);
}

void KeepSpellable(const std::vector<std::string>& wheels, CorpusForms& forms) {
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
        for (char32_t c : text::Fold(word)) ++need[c];
        return std::any_of(counts.begin(), counts.end(), [&](const std::map<char32_t, int>& have) {
            return std::all_of(need.begin(), need.end(), [&](const auto& letter) {
                const auto it = have.find(letter.first);
                return it != have.end() && it->second >= letter.second;
            });
        });
    };
    std::erase_if(forms, [&](const auto& entry) { return !spellable(entry.first); });
}

void WriteReport(const CorpusForms& forms, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& [spelling, f] : forms) {
        out << text::Encode(spelling) << '\t' << text::Encode(text::Fold(spelling)) << '\t'
            << f.evidence << '\t' << f.count << '\t' << text::Encode(f.vowelled) << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace word_sources
