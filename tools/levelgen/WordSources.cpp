#include "WordSources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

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
// How many of a word's forms people must write for it to count as in use: in dialogue, or in
// web text, which holds classical texts too, where rare words live.
constexpr int kMinSubtitleForms = 3;
constexpr int kMinWebForms = 6;
// Or this many in both.
constexpr int kMinBothSubtitleForms = 2;
constexpr int kMinBothWebForms = 3;
// And this many of them with the article or an ending: a name people write (البرت، ألن) comes
// with one by chance, a word in use with several.
constexpr int kMinInflectedForms = 2;
// One spelling of a word with another hamza seat written this many times less often is a
// misspelling of it.
constexpr std::int64_t kSeatRatio = 100;
// How often people write a stem only the spelling lists have for it to be a word (the
// commonest forms of the subtitle lists are written tens of thousands of times).
constexpr std::int64_t kCommonStem = 2000;
// A noun's accusative and dual are made, not seen: only of a noun in common use.
constexpr int kMinSubtitleFormsToDerive = 5;

bool FitsCorpus(std::u32string_view w) {
    return w.size() >= static_cast<size_t>(rules::kMinCorpusLetters) &&
           w.size() <= static_cast<size_t>(rules::kMaxCorpusLetters) && text::AllLetters(w);
}

bool FitsWheel(std::u32string_view w) {
    return w.size() >= static_cast<size_t>(rules::kMinAnswerLetters) &&
           w.size() <= static_cast<size_t>(rules::kMaxAnswerLetters) && text::AllLetters(w);
}

// Binary mode leaves carriage returns in place, so the readers have to cut them off.
std::ifstream OpenOrThrow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

void Put(CorpusForms& forms, const std::u32string& spelling, int evidence,
         const std::u32string& vowelled = {}, const std::u32string& stem = {}) {
    CorpusForm& f = forms[spelling];
    f.evidence |= evidence;
    if (f.vowelled.empty()) f.vowelled = vowelled;
    if (f.stem.empty()) f.stem = stem;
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

// The ة's place taken by an ending: the fatha it brings is already there as a long alef in
// ـاة (قَنَاتِي, not قَنَاَتِي).
std::u32string JoinFeminine(const std::u32string& vb, std::u32string_view ending) {
    if (!vb.empty() && vb.back() == U'ا' && !ending.empty() && ending.front() == U'\u064E')
        ending.remove_prefix(1);
    return vb + std::u32string(ending);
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
// The same after a preposition (ب، ل، ك): the genitive's kasra, which turns the هـ pronouns'
// damma to kasra too (بِبَيْتِهِ، لِأُمِّهِمْ).
constexpr Affix kGenitivePronouns[]{
    {U"ه", U"ِهِ"}, {U"ها", U"ِهَا"}, {U"هم", U"ِهِمْ"}, {U"هما", U"ِهِمَا"}, {U"هن", U"ِهِنَّ"},
    {U"ي", U"ِي"}, {U"ك", U"ِكَ"},   {U"كم", U"ِكُمْ"}, {U"كن", U"ِكُنَّ"},   {U"نا", U"ِنَا"}};
static_assert(std::size(kGenitivePronouns) == std::size(kNounPronouns));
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
// Forms only people's writing vouches for (rare persons, gender and plural endings that not
// every noun takes) are made only when all are asked for.
struct Maker {
    bool all = true;
    std::vector<Form> out;
    void Add(std::u32string form, std::u32string vowelled = {}, bool rare = false) {
        if (FitsWheel(form) && (all || !rare))
            out.emplace_back(std::move(form), std::move(vowelled));
    }
};

// The feminine plural and the dual of the second person: rare in use.
bool RarePerson(std::u32string_view ending) {
    return ending == U"ن" || ending == U"تن" || ending == U"تما";
}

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
            m.Add(weak + std::u32string(e), {}, RarePerson(e));
        return;
    }
    const bool doubled =
        vowelled.find(kShadda) != std::u32string::npos && Stem(vowelled).back() == kShadda;
    const bool hollow = stem.size() >= 3 && stem[stem.size() - 2] == U'ا';
    const bool readable = Joinable(vowelled) && !doubled && !hollow;
    for (const Affix& e : kPastEndings) {
        const bool vowelEnding = e.vowelled[0] != kSukun;
        if ((doubled || hollow) && !vowelEnding) continue;
        // A final hamza seat and the dual's alef make a madda (قرأ، قرآ).
        if (stem.back() == U'أ' && e.plain == U"ا") {
            m.Add(stem.substr(0, stem.size() - 1) + U'آ');
            continue;
        }
        m.Add(stem + std::u32string(e.plain),
              readable ? Stem(vowelled) + std::u32string(e.vowelled) : std::u32string(),
              RarePerson(e.plain));
    }
    if (hollow) {
        std::u32string shortened = stem;
        shortened.erase(shortened.size() - 2, 1);
        for (std::u32string_view e : {U"ت", U"تم", U"تن", U"تما", U"نا", U"ن"}) {
            // A last letter the ending starts with is written once, doubled (مُتُّ، كُنَّا).
            const std::u32string_view rest = shortened.back() == e[0] ? e.substr(1) : e;
            m.Add(shortened + std::u32string(rest), {}, RarePerson(e));
        }
    }
}

// What follows the present prefix, or nothing when the past stem does not tell it: a hollow or
// an initial و verb changes its vowel letter (قال يقول، وصل يصل). Form IV drops its hamza and
// the forms with an initial alef drop it (أكرم يكرم، استخدم يستخدم); form I keeps it (أكل يأكل).
// A present stem with its ending: whether it is a rare person (the feminine plural يكتبن) and
// which prefixes it takes (ون after ي or ت only, ين after ت only).
struct Present {
    std::u32string body;
    std::u32string_view ending;
    bool rare = false;
};

std::vector<Present> PresentStems(const std::u32string& stem) {
    std::vector<Present> doubled;
    if (stem.size() == 2) {
        // A doubled verb written in two letters (مرّ، ردّ): يمر، يردون.
        for (std::u32string_view e : kPresentEndings)
            doubled.push_back({stem + std::u32string(e), e, e == U"ن"});
        return doubled;
    }
    if (stem.size() < 3 || stem[0] == U'و') return {};
    std::u32string body = stem;
    if (body[0] == U'ا' || (body[0] == U'أ' && body.size() == 4)) body.erase(0, 1);
    const char32_t last = body.back();
    std::vector<Present> forms;
    if (last == U'ا' || last == U'ى') {
        // A hamza before the weak letter drops in the present (رأى يرى): left to evidence.
        if (body.size() >= 2 && body[body.size() - 2] == U'أ') return {};
        const std::u32string base = body.substr(0, body.size() - 1);
        // يسعى is a word, يدعا is not; which of يسعى and يرمي a verb takes only writing tells,
        // and a derived form takes ي (يعطي، يشتري).
        if (last == U'ى' && body.size() == stem.size()) forms.push_back({body, U"", true});
        forms.push_back(
            {base + (last == U'ا' ? U'و' : U'ي'), U"", last == U'ى' && body.size() == stem.size()});
        forms.push_back({base + U"ون", U"ون"});
        forms.push_back({base + U"ين", U"ين"});
        return forms;
    }
    if (body.size() >= 2 && body[body.size() - 2] == U'ا') return {};
    // A derived verb's final hamza follows the kasra of its present (امتلأ يمتلئ، أنشأ ينشئ).
    if (body.size() < stem.size() && body.back() == U'أ') body.back() = U'ئ';
    for (std::u32string_view e : kPresentEndings)
        forms.push_back({body + std::u32string(e), e, e == U"ن"});
    return forms;
}

// The present form of a prefix and a stem, or empty when the ending does not go with the
// prefix; the first person's hamza merges with a stem's (آكل، not أأكل).
std::u32string PresentForm(std::u32string_view prefix, const Present& p) {
    const char32_t person = prefix.back();
    if (!p.ending.empty() && person != U'ي' && person != U'ت') return {};
    if (p.ending == U"ين" && person != U'ت') return {};
    if (person == U'أ' && p.body[0] == U'أ')
        return std::u32string(prefix.substr(0, prefix.size() - 1)) + U'آ' + p.body.substr(1);
    return std::u32string(prefix) + p.body;
}

// Object pronouns after a verb (كتبه، يكتبها، كتبوني): written evidence decides, since only a
// transitive verb takes them.
constexpr std::u32string_view kObjectPronouns[]{U"ه", U"ها", U"هم", U"هما", U"هن",
                                                U"ك", U"كم", U"كن", U"نا",  U"ني"};

}  // namespace

std::vector<Form> CaseAndNumberForms(const LexiconWord& word) {
    Maker m;
    if (word.pos != vowelling::Pos::Noun || word.plain.size() < 3) return m.out;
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
            m.Add(bare + std::u32string(e.plain), JoinFeminine(vb, e.vowelled));
        return m.out;
    }
    // A final hamza takes its tanween without an alef, and a seat before the dual's alef turns
    // to madda (ملجأً، ملجآن): left to the written evidence.
    if (std::u32string_view(U"اىويءآأئؤ").find(last) != std::u32string_view::npos) return m.out;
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

namespace {

std::vector<Form> MadeForms(const LexiconWord& word, bool all);

}  // namespace

std::vector<Form> RegularForms(const LexiconWord& word, bool all) {
    std::vector<Form> forms = MadeForms(word, all);
    // A final hamza on an alef takes a yeh seat before the kasra of ي or ين (مبدئي، تبدئين):
    // مبدأي and تبدأين are misspellings people write.
    const std::u32string& stem = word.plain;
    if (stem.back() == U'أ') {
        const std::u32string yeh = stem + U'ي';
        std::erase_if(forms, [&](const Form& f) {
            const size_t at = f.first.find(yeh);
            if (at == std::u32string::npos) return false;
            const std::u32string_view after = std::u32string_view(f.first).substr(at + yeh.size());
            // The dual's ين keeps the alef (مبدأين): only the pronoun and the present's person.
            return after.empty() || (after == U"ن" && word.pos == vowelling::Pos::Verb);
        });
    }
    return forms;
}

namespace {

std::vector<Form> MadeForms(const LexiconWord& word, bool all) {
    Maker m;
    m.all = all;
    const std::u32string& stem = word.plain;
    const std::u32string& v = word.vowelled;
    const bool readable = Joinable(v);
    if (word.pos == vowelling::Pos::Verb) {
        Maker persons;
        persons.all = all;
        persons.Add(stem, v);
        PastForms(stem, v, persons);
        for (const Present& p : PresentStems(stem)) {
            for (const Affix& pre : kPresentPrefixes) {
                std::u32string form = PresentForm(pre.plain, p);
                if (!form.empty()) persons.Add(std::move(form), {}, p.rare);
            }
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
    bodies.all = all;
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
                   vb.empty() ? std::u32string() : JoinFeminine(vb, U"َات"), true);
    } else {
        for (const Affix& e : kNounEndings)
            bodies.Add(stem + std::u32string(e.plain),
                       vb.empty() ? std::u32string() : vb + std::u32string(e.vowelled), true);
    }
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
    // The accusative follows no preposition and no article (وقتًا، فوقتًا; not بوقتًا, الوقتًا);
    // the dual takes both.
    for (const auto& [form, reading] : CaseAndNumberForms(word)) {
        const bool accusative = form.back() == U'ا';
        for (const Affix& c :
             accusative ? std::span<const Affix>(kVerbClitics) : std::span<const Affix>(kClitics)) {
            m.Add(std::u32string(c.plain) + form,
                  reading.empty() ? std::u32string() : std::u32string(c.vowelled) + reading);
        }
        if (accusative) continue;
        for (const Affix& a : kArticles) {
            m.Add(std::u32string(a.plain) + form,
                  reading.empty() ? std::u32string() : WithArticle(a.vowelled, reading));
        }
    }
    // Pronoun suffixes: the feminine ending is written ت before them (مدرستي).
    const std::u32string joined = feminine ? stem.substr(0, stem.size() - 1) + U'ت' : stem;
    const std::u32string vj =
        vb.empty() ? std::u32string() : (feminine ? JoinFeminine(vb, U"َت") : vb);
    for (const Affix& c : kClitics) {
        const bool preposition = c.plain == U"ب" || c.plain == U"ل" || c.plain == U"ك";
        for (size_t i = 0; i < std::size(kNounPronouns); ++i) {
            const Affix& p = preposition ? kGenitivePronouns[i] : kNounPronouns[i];
            // After a final ي the pronoun ي merges into it (كرسيّ).
            if (p.plain == U"ي" && joined.back() == U'ي') continue;
            m.Add(std::u32string(c.plain) + joined + std::u32string(p.plain),
                  vj.empty() ? std::u32string()
                             : std::u32string(c.vowelled) + vj + std::u32string(p.vowelled));
        }
    }
    return m.out;
}

}  // namespace

namespace {

// Whether a form of a word carries more than a clitic before it: the article, an ending, a
// verb's person.
bool Inflected(std::u32string_view form, std::u32string_view stem) {
    if (form.size() <= stem.size()) return false;
    if (form.substr(form.size() - stem.size()) != stem) return true;
    const std::u32string_view before = form.substr(0, form.size() - stem.size());
    if (before == U"لل" || before.size() > 2) return true;
    return before.find_first_not_of(U"وفبلك") != std::u32string_view::npos;
}

}  // namespace

std::vector<std::u32string> ObjectForms(const LexiconWord& word) {
    std::vector<std::u32string> out;
    if (word.pos != vowelling::Pos::Verb) return out;
    const std::u32string& stem = word.plain;
    std::vector<std::u32string> bodies;
    // A final ى is written ا before a pronoun: أعطى، أعطاه.
    bodies.push_back(stem.back() == U'ى' ? stem.substr(0, stem.size() - 1) + U'ا' : stem);
    for (const Present& p : PresentStems(stem)) {
        if (p.body.back() == U'ى') continue;
        for (const Affix& pre : kPresentPrefixes) {
            std::u32string form = PresentForm(pre.plain, p);
            if (!form.empty()) bodies.push_back(std::move(form));
        }
    }
    for (const Affix& c : kVerbClitics) {
        for (const std::u32string& body : bodies) {
            for (std::u32string_view p : kObjectPronouns) {
                std::u32string form = std::u32string(c.plain) + body + std::u32string(p);
                if (FitsWheel(form)) out.push_back(std::move(form));
            }
        }
    }
    return out;
}

void AddReviewed(const Sources& s, CorpusForms& forms) {
    for (LexiconWord w : s.lexicon->words()) {
        if (!w.reviewed) continue;
        // A reading with tanween is a noun's, whatever its last vowel (فَتًى).
        if (w.vowelled.find_first_of(U"\u064B\u064C\u064D") != std::u32string::npos)
            w.pos = vowelling::Pos::Noun;
        if (FitsCorpus(w.plain)) Put(forms, w.plain, ev::kReviewed, w.vowelled);
        for (const auto& [form, reading] : RegularForms(w, false)) {
            if (form == w.plain) continue;
            if (forms.count(form) || Accepted(s, form))
                Put(forms, form, ev::kReviewedInflection, reading, w.plain);
        }
    }
}

namespace {

// The words of the meanings and clues, each with its reading when it carries one.
std::vector<LexiconWord> ItemWords(const Lexicon& lexicon) {
    std::map<std::u32string, LexiconWord> found;
    for (const LexiconWord& w : lexicon.words()) {
        for (const std::string& t : {w.meaning, w.clue}) {
            std::u32string token;
            for (char32_t c : text::Decode(t) + U' ') {
                if (c != U' ' && c != U'-') {
                    token += c;
                    continue;
                }
                const std::u32string vowelled(text::WithoutPunctuation(token));
                const std::u32string plain = text::Plain(vowelled);
                token.clear();
                if (!FitsCorpus(plain) || found.count(plain)) continue;
                LexiconWord item;
                item.plain = plain;
                if (vowelling::HasVowels(vowelled)) {
                    item.vowelled = vowelled;
                    if (vowelling::ReadsAs(vowelled, vowelling::Pos::Verb))
                        item.pos = vowelling::Pos::Verb;
                }
                found.emplace(plain, std::move(item));
            }
        }
    }
    std::vector<LexiconWord> out;
    for (auto& [plain, w] : found) out.push_back(std::move(w));
    return out;
}

}  // namespace

namespace {

// A word of every sentence, whether or not a thesaurus lists it (ذلك، لقد، الذي، أستطيع): a
// stem of both spelling lists that people write very often, though it takes neither the article
// nor an ending. A three-letter one with a long vowel inside is most often a name (سام، بول،
// كيت), and is left out.
bool CommonStem(const Sources& s, const std::u32string& w) {
    if (!s.subtitles || !s.spellingStems || !FitsWheel(w)) return false;
    if (w.size() == 3 && (w[1] == U'و' || w[1] == U'ي' || w[1] == U'ا')) return false;
    return s.subtitles->Count(w) >= kCommonStem && s.spellingStems->count(w) &&
           (!s.second || s.second->Accepts(w));
}

}  // namespace

void AddKnownWords(const Sources& s, const std::string& dictionaryIndex, CorpusForms& forms) {
    // Every form people write, with where.
    std::unordered_map<std::u32string, int> written;
    if (s.subtitles) {
        for (const auto& [w, n] : s.subtitles->written()) {
            if (FitsWheel(w)) written[w] |= ev::kSubtitles;
        }
    }
    if (s.webText) {
        for (const std::u32string& w : s.webText->written()) {
            if (FitsWheel(w)) written[w] |= ev::kWebText;
        }
    }
    // The known words: the thesaurus and reviewed vocabulary, the words of the meanings and
    // clues, and the dictionary's headwords, whose part of speech it does not say.
    std::vector<std::pair<LexiconWord, int>> known;
    std::set<std::pair<std::u32string, vowelling::Pos>> have;
    for (const LexiconWord& w : s.lexicon->vocabulary()) {
        known.emplace_back(w, ev::kThesaurus);
        have.insert({w.plain, w.pos});
    }
    for (LexiconWord& w : ItemWords(*s.lexicon)) {
        if (have.insert({w.plain, w.pos}).second) known.emplace_back(std::move(w), ev::kItemWord);
    }
    // The words of every sentence that no thesaurus lists (ذلك، لقد، الذي، أستطيع).
    if (s.subtitles && s.spellingStems) {
        for (const auto& [w, n] : s.subtitles->written()) {
            if (!CommonStem(s, w) || have.count({w, vowelling::Pos::Noun}) ||
                have.count({w, vowelling::Pos::Verb}))
                continue;
            LexiconWord word;
            word.plain = w;
            have.insert({w, vowelling::Pos::Noun});
            known.emplace_back(std::move(word), ev::kSpellingList);
        }
        std::sort(known.begin(), known.end(), [](const auto& a, const auto& b) {
            return std::tie(a.first.plain, a.first.pos, a.second) <
                   std::tie(b.first.plain, b.first.pos, b.second);
        });
    }
    std::ifstream in = OpenOrThrow(dictionaryIndex);
    std::string line;
    std::set<std::u32string> shortHeads;
    while (std::getline(in, line)) {
        const std::string_view head = text::Trim(std::string_view(line).substr(0, line.find('\t')));
        if (head.find(' ') != std::string_view::npos) continue;
        const std::u32string plain = text::Plain(text::Decode(head));
        // A long vowel in them makes names and sounds (تو، لا، شي).
        if (plain.size() == 2 && text::AllLetters(plain) &&
            plain.find_first_of(U"اويىآ") == std::u32string::npos &&
            (!s.spellingStems || s.spellingStems->count(plain)))
            shortHeads.insert(plain);
        // A headword only the bilingual dictionary knows is often a name (جاي، ترومان): it is
        // a word when the spelling list has it as a stem too.
        if (!FitsWheel(plain) || (s.spellingStems && !s.spellingStems->count(plain))) continue;
        // Most of its three-letter heads with a long vowel inside are names (جون، رود، ميد، سان).
        if (plain.size() == 3 && (plain[1] == U'و' || plain[1] == U'ي' || plain[1] == U'ا'))
            continue;
        // Taken as a noun: a name read as a verb finds persons by chance (تود، تول).
        if (have.count({plain, vowelling::Pos::Verb}) ||
            !have.insert({plain, vowelling::Pos::Noun}).second)
            continue;
        LexiconWord w;
        w.plain = plain;
        known.emplace_back(std::move(w), ev::kDictionary);
    }
    // Two-letter words (مع، شك، حب): no bonus themselves, but some of their forms people write
    // in dialogue are: with the article (الشك) or a pronoun after them (معه، حبك). Other endings
    // and persons make names and dialect with them (برين، ألن، كري).
    for (const std::u32string& head : shortHeads) {
        std::vector<std::u32string> candidates;
        for (const Affix& a : kArticles) candidates.push_back(std::u32string(a.plain) + head);
        for (const Affix& c : kVerbClitics) {
            for (const Affix& p : kNounPronouns) {
                if (p.plain != U"ي")
                    candidates.push_back(std::u32string(c.plain) + head + std::u32string(p.plain));
            }
        }
        for (const std::u32string& form : candidates) {
            const auto seen = written.find(form);
            if (seen != written.end() && (seen->second & ev::kSubtitles) && Accepted(s, form))
                Put(forms, form, seen->second, {}, head);
        }
        // A doubled verb is written in two letters (مد، دق، جف): its present persons (يمد، تدق،
        // أجف) are words where people write them in dialogue and both spellers take them.
        for (const Affix& c : kVerbClitics) {
            for (const Affix& p : kPresentPrefixes) {
                for (std::u32string_view e : {std::u32string_view(), std::u32string_view(U"ون")}) {
                    const std::u32string form = std::u32string(c.plain) + std::u32string(p.plain) +
                                                head + std::u32string(e);
                    const auto seen = written.find(form);
                    if (seen != written.end() && (seen->second & ev::kSubtitles) && s.speller &&
                        s.speller->Accepts(form) && (!s.second || s.second->Accepts(form)))
                        Put(forms, form, seen->second, {}, head);
                }
            }
        }
    }
    for (const auto& [word, kind] : known) {
        // A shorter word's forms coincide with other words and names (يم and بيمان).
        if (!FitsWheel(word.plain)) continue;
        // How many of its regular forms people write, in dialogue and in web text; and whether
        // any carries the article, an ending or a verb's person: a name people write (جون،
        // توني) takes و or ل before it and nothing else.
        int subtitleForms = 0, webForms = 0, inflected = 0;
        const std::vector<Form> sure = RegularForms(word, false);
        std::vector<std::u32string> objects = ObjectForms(word);
        std::set<std::u32string> counted;
        auto count = [&](const std::u32string& form) {
            const auto w = written.find(form);
            if (w == written.end() || !counted.insert(form).second) return;
            subtitleForms += (w->second & ev::kSubtitles) != 0;
            webForms += (w->second & ev::kWebText) != 0;
            inflected += Inflected(form, word.plain);
        };
        count(word.plain);
        for (const auto& [form, reading] : sure) count(form);
        for (const std::u32string& form : objects) count(form);
        // In use: people write it in dialogue, or in enough forms in web text (which holds
        // classical texts too, where rare words live). A rare word does not borrow the family
        // of a common one through an ending not every word takes (سرع and سرعة).
        const auto spoken = written.find(word.plain);
        const bool inUse =
            word.reviewed || CommonStem(s, word.plain) ||
            (kind == ev::kThesaurus && spoken != written.end() &&
             (spoken->second & ev::kSubtitles) && webForms >= kMinBothWebForms &&
             (!s.second || s.second->Accepts(word.plain))) ||
            (inflected >= kMinInflectedForms &&
             (subtitleForms >= kMinSubtitleForms || webForms >= kMinWebForms ||
              (subtitleForms >= kMinBothSubtitleForms && webForms >= kMinBothWebForms)));
        if (s.usage) (*s.usage)[word.plain] = {subtitleForms, webForms};
        if (!inUse) continue;
        const auto own = written.find(word.plain);
        Put(forms, word.plain, kind | (own == written.end() ? 0 : own->second), word.vowelled,
            word.plain);
        // Its forms people write; one of the endings not every word takes only when written in
        // dialogue (قريات, a rare plural of قرية, is in web text only).
        std::set<std::u32string> sureForms;
        for (const auto& f : sure) sureForms.insert(f.first);
        for (const auto& [form, reading] : RegularForms(word, true)) {
            const auto w = written.find(form);
            if (w == written.end() || form == word.plain || !Accepted(s, form)) continue;
            // Web text holds fragments and old spellings: a form only it has is taken for a
            // word in dialogue only, and one of the endings not every word takes never.
            const bool inDialogue = (w->second & ev::kSubtitles) != 0;
            if (!inDialogue && (!sureForms.count(form) || subtitleForms < kMinBothSubtitleForms))
                continue;
            Put(forms, form, w->second, reading, word.plain);
        }
        for (const std::u32string& form : objects) {
            const auto w = written.find(form);
            if (w != written.end() && (w->second & ev::kSubtitles) && Accepted(s, form))
                Put(forms, form, w->second, {}, word.plain);
        }
        // The same letters read as the other part of speech (نَدَم and يندم, حَرَفَ and الحرف):
        // the forms of that reading people write in dialogue that no name takes: a verb's
        // persons, a noun with the article.
        LexiconWord other;
        other.plain = word.plain;
        other.pos = word.pos == vowelling::Pos::Noun ? vowelling::Pos::Verb : vowelling::Pos::Noun;
        for (const auto& [form, reading] : RegularForms(other, true)) {
            const auto w = written.find(form);
            // In web text only when the word is in common use in dialogue.
            if (w == written.end() || forms.count(form) || !Inflected(form, word.plain) ||
                !Accepted(s, form) ||
                (!(w->second & ev::kSubtitles) && subtitleForms < kMinSubtitleForms))
                continue;
            const bool article =
                form.find(U"ال") != std::u32string::npos || form.compare(0, 2, U"لل") == 0;
            if (other.pos == vowelling::Pos::Noun ? article : form.back() != U'ي')
                Put(forms, form, w->second, {}, word.plain);
        }
        // One rule for every noun in common use: its accusative and its dual are words too.
        if (word.pos != vowelling::Pos::Noun || word.reviewed || kind != ev::kThesaurus ||
            subtitleForms < kMinSubtitleFormsToDerive)
            continue;
        for (const auto& [form, reading] : CaseAndNumberForms(word)) {
            if (forms.count(form) || Accepted(s, form))
                Put(forms, form, ev::kThesaurus, reading, word.plain);
        }
    }
}

std::set<std::u32string> SpellingStems(const std::string& path) {
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    std::set<std::u32string> stems;
    while (std::getline(in, line)) {
        std::u32string stem = text::Decode(
            text::Trim(std::string_view(line).substr(0, line.find_first_of("/ \t\r"))));
        if (FitsCorpus(stem)) stems.insert(std::move(stem));
    }
    return stems;
}

void MarkSpellingList(const std::set<std::u32string>& stems, CorpusForms& forms) {
    for (auto& [spelling, f] : forms) {
        if (stems.count(spelling)) f.evidence |= ev::kSpellingList;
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
    if (evidence & (ev::kReviewed | ev::kReviewedInflection | ev::kFunctionWord)) return 3;
    // An editor reads a word, not its seats: people's bare alefs pass as the word.
    if (evidence & (ev::kThesaurus | ev::kDictionary | ev::kSpellingList | ev::kItemWord |
                    ev::kReviewedWritten))
        return 2;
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

namespace {

bool AlefClass(char32_t c) {
    return c == U'ا' || c == U'أ' || c == U'إ' || c == U'آ';
}

// Whether a and b differ only in their alefs' seats or a ى for a ي.
bool Variants(const std::u32string& a, const std::u32string& b) {
    if (a.size() != b.size() || a == b) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (AlefClass(a[i]) && AlefClass(b[i])) continue;
        if ((a[i] == U'ى' || a[i] == U'ي') && (b[i] == U'ى' || b[i] == U'ي')) continue;
        return false;
    }
    return true;
}

// Whether a and b differ only by ى for ي.
bool YehVariants(const std::u32string& a, const std::u32string& b) {
    if (a.size() != b.size() || a == b) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !((a[i] == U'ى' || a[i] == U'ي') && (b[i] == U'ى' || b[i] == U'ي')))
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
                if (!Variants(a, b)) continue;
                const CorpusForm& fa = forms[a];
                const CorpusForm& fb = forms[b];
                const int ea = fa.evidence, eb = fb.evidence;
                // A reviewed word stays, and so does a word of a shown meaning or clue, which
                // the check looks up as written.
                if (ea & (ev::kReviewed | ev::kFunctionWord | ev::kItemWord)) continue;
                if (YehVariants(a, b)) {
                    // A swipe finds either through the other: the one the dictionaries or
                    // people write more is shown (متى, not متي; إلى, not إلي).
                    if (std::pair(Authority(eb), fb.count) > std::pair(Authority(ea), fa.count) ||
                        (eb & (ev::kReviewed | ev::kFunctionWord)))
                        dropped.insert(a);
                } else if (BareOf(a, b)) {
                    // A bare alef where a seat is as well vouched for is a seat left out; a
                    // seat where the bare spelling is better vouched for is one put in wrongly.
                    if (Authority(eb) >= Authority(ea)) dropped.insert(a);
                } else if (BareOf(b, a)) {
                    if (Authority(eb) > Authority(ea)) dropped.insert(a);
                } else if ((Authority(ea) == 1 && Authority(eb) > 1) ||
                           fa.count * kSeatRatio < fb.count) {
                    // Another seat that only people's writing has, or that people write far
                    // less often: a misspelling of the other word (لآني of لأني, ألى of إلى).
                    dropped.insert(a);
                }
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

void WriteReport(const CorpusForms& forms,
                 const std::map<std::u32string, std::pair<int, int>>& usage,
                 const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& [word, n] : usage)
        out << "@\t" << text::Encode(word) << '\t' << n.first << '\t' << n.second << '\n';
    for (const auto& [spelling, f] : forms) {
        out << text::Encode(spelling) << '\t' << text::Encode(text::Fold(spelling)) << '\t'
            << f.evidence << '\t' << f.count << '\t' << text::Encode(f.vowelled) << '\t'
            << text::Encode(f.stem) << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace word_sources
