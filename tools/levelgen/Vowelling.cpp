/*
 * Repairs and checks vowelled Arabic by first splitting it into letters, each with its own marks.
 * Single forms go through Split and then Check, which names the first fault it meets; Normalise
 * repairs the letters in between and joins them again, while Fault reports on them unrepaired.
 * Meanings and clues go through TextFault, which asks instead that all their words be vowelled to
 * the same degree. Nothing is kept between calls.
 */
#include "Vowelling.h"

#include <vector>

#include "Text.h"

namespace vowelling {
namespace {

constexpr char32_t kFatha = 0x064E, kDamma = 0x064F, kKasra = 0x0650, kSukun = 0x0652,
                   kShadda = 0x0651;

bool IsVowelMark(char32_t c) {
    // Covers the tanweens, the short vowels and sukun. Shadda is left out because it shares its
    // letter with a vowel.
    return (c >= 0x064B && c <= 0x0650) || c == kSukun;
}

struct Letter {
    char32_t ch;
    std::u32string marks;
    bool Has(char32_t m) const { return marks.find(m) != std::u32string::npos; }
    // Sukun counts, so zero means the letter's vowelling is missing; a shadda alone still gives
    // zero.
    int Vowels() const {
        int n = 0;
        for (char32_t m : marks) n += IsVowelMark(m) || m == 0x0670;
        return n;
    }
};

// Letters with their marks; empty when a mark stands first.
std::vector<Letter> Split(std::u32string_view form) {
    std::vector<Letter> letters;
    for (char32_t c : form) {
        // Tested before IsMark, which takes tatweel for a mark too and would have it stored on the
        // letter before.
        if (c == 0x0640) continue;
        if (text::IsMark(c)) {
            if (letters.empty()) return {};
            Letter& last = letters.back();
            if (!last.Has(c)) last.marks += c;  // a doubled identical mark is one mark
        } else {
            letters.push_back({c, {}});
        }
    }
    return letters;
}

bool IsLongVowel(const std::vector<Letter>& w, size_t i) {
    char32_t c = w[i].ch;
    // An alef is long wherever it stands, so the unmarked alef that opens a word passes Check.
    if (c == U'ا' || c == U'آ' || c == U'ى' || c == U'ٱ') return true;
    // A و or ي is long only when unmarked after its own vowel: in نُور the و is long, in يَوْم its
    // sukun makes it a consonant. The test of i also guards the look back at i - 1.
    if (i == 0 || !w[i].marks.empty()) return false;
    if (c == U'و') return w[i - 1].Has(kDamma);
    if (c == U'ي') return w[i - 1].Has(kKasra);
    return false;
}

std::string Check(const std::vector<Letter>& w) {
    // Must stay first: the tests below read the first and last letters.
    if (w.empty()) return "a mark without a letter";
    if (w[0].Has(kShadda)) return "shadda on the first letter";
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i].Vowels() > 1 || (w[i].Has(kSukun) && w[i].Has(kShadda)))
            return "two vowels on one letter";
        bool last = i + 1 == w.size();
        // The last letter may stay bare, since its vowel depends on the sentence: كِتَاب passes,
        // كتَاب fails at its ك.
        if (!last && w[i].Vowels() == 0 && !IsLongVowel(w, i)) return "a letter without a mark";
    }
    // Reached only through Fault, as Normalise has already turned such an alef into أ.
    if (w[0].ch == U'ا' && (w[0].Has(kFatha) || w[0].Has(kDamma)))
        return "a bare alef carrying a vowel where a hamza belongs";
    int shaddas = 0;
    for (const Letter& l : w) shaddas += l.Has(kShadda);
    // The count includes the last letter's own shadda, so more than one means an earlier letter is
    // doubled too.
    if (w.back().Has(kShadda) && w.back().Has(kFatha) && shaddas > 1)
        return "a doubled final letter after a doubled middle one";
    return {};
}

std::u32string Join(const std::vector<Letter>& w) {
    std::u32string out;
    for (const Letter& l : w) out += l.ch + l.marks;
    return out;
}

}  // namespace

std::optional<std::u32string> Normalise(std::u32string_view form) {
    std::vector<Letter> w = Split(form);
    if (w.empty()) return std::nullopt;
    // Has to precede Check, which would refuse the bare alef: اَكْل becomes أَكْل.
    if (w[0].ch == U'ا' && (w[0].Has(kFatha) || w[0].Has(kDamma))) w[0].ch = U'أ';
    // اِفْعَال is written إِفْعَال: the verbal noun of أَفْعَلَ keeps its hamza.
    if (w[0].ch == U'ا' && w[0].Has(kKasra) && w.size() == 5 && w[3].ch == U'ا' &&
        w[1].Has(kSukun)) {
        // اِكْرَام, five letters with an alef fourth, becomes إِكْرَام; the six letters of
        // اِجْتِمَاع keep their bare alef.
        w[0].ch = U'إ';
    }
    // تَفَعُّل: the verbal noun of تَفَعَّلَ doubles its middle letter (تَحَفُّظ, not تَحَفُظ).
    if (w.size() == 5 && w[0].ch == U'ت' && w[0].Has(kFatha) && w[1].Has(kFatha) &&
        w[2].Has(kDamma) && !w[2].Has(kShadda) && !IsLongVowel(w, 3)) {
        w[2].marks = std::u32string(1, kShadda) + w[2].marks;
    }
    if (!Check(w).empty()) return std::nullopt;
    return Join(w);
}

std::string Fault(std::u32string_view form) {
    return Check(Split(form));
}

bool HasVowels(std::u32string_view word) {
    for (char32_t c : word) {
        if (IsVowelMark(c) || c == 0x0670) return true;
    }
    return false;
}

std::string TextFault(const std::vector<std::u32string>& items) {
    std::vector<std::u32string> words;
    for (const std::u32string& item : items) {
        size_t start = 0;
        while (start <= item.size()) {
            size_t at = item.find(U' ', start);
            if (at == std::u32string::npos) at = item.size();
            // Punctuation around a word (a colon, an ellipsis standing for the answer in a
            // fill-in clue) is no letter of it.
            std::u32string_view word(item.data() + start, at - start);
            while (!word.empty() && !text::IsLetter(word.front())) word.remove_prefix(1);
            // Marks at the end are kept, being the vowel of the last letter.
            while (!word.empty() && !text::IsLetter(word.back()) && !text::IsMark(word.back()))
                word.remove_suffix(1);
            if (!word.empty()) words.emplace_back(word);
            start = at + 1;
        }
    }
    bool anyVowelled = false;
    // The words of all items are pooled, so one vowelled word in any item obliges the others.
    for (const std::u32string& w : words) anyVowelled |= HasVowels(w);
    if (!anyVowelled) return {};
    for (const std::u32string& word : words) {
        std::vector<Letter> w = Split(word);
        if (w.empty()) return "a mark without a letter: " + text::Encode(word);
        // آل or ما need no mark: every letter before the last is a long vowel.
        bool needsMarks = false;
        for (size_t i = 0; i + 1 < w.size(); ++i) needsMarks |= !IsLongVowel(w, i);
        if (!HasVowels(word) && needsMarks)
            return "a word without marks beside vowelled ones: " + text::Encode(word);
        for (size_t i = 0; i + 1 < w.size(); ++i) {
            if (w[i].Vowels() > 0 || IsLongVowel(w, i)) continue;
            // The article's lam goes unmarked before a sun letter, which takes the shadda.
            bool sunLam = w[i].ch == U'ل' && w[i].marks.empty() && i > 0 &&
                          (w[i - 1].ch == U'ا' || w[i - 1].ch == U'ل') && w[i + 1].Has(kShadda);
            // السَّمَاء passes, its bare ل standing between ا and a doubled س, and so does
            // لِلشَّمْس, where the bare ل follows another. كِتاب fails at its ت, even though a
            // long alef follows.
            if (!sunLam) return "a word vowelled in part: " + text::Encode(word);
        }
    }
    return {};
}

bool ReadsAs(std::u32string_view form, Pos pos) {
    std::vector<Letter> w = Split(form);
    if (w.empty()) return false;
    const Letter& end = w.back();
    bool longEnd = end.ch == U'ى' || (end.ch == U'ا' && end.marks.empty());
    if (pos == Pos::Verb) return end.Has(kFatha) || longEnd;
    // The two answers are not opposites: فَتَى ends on a long alef and passes as verb and as noun,
    // while كَتَبَ passes only as a verb.
    return !(end.Has(kFatha) && end.ch != U'ة');
}

}  // namespace vowelling
