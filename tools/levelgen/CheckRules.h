#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Editorial;

// A level database as the check reads it, and the content rules, one function each. A rule
// reports what breaks it to the Report and adds its figures; it reads nothing else.
namespace check_rules {

struct StoredRow {
    int key;  // campaign: the level number; sets: the set id
    int world = 0, pack = 0;
    std::string wheel, word, vowelled;
    int score = 0;
};

struct CorpusRow {
    std::string key;  // folded: what a swipe is looked up by
    std::string spelling, reading;
    int evidence = 0;  // data/Corpus.h's CorpusEvidence bits
};

struct Round {
    int key = 0;  // level number or set id
    int world = 0, pack = 0;
    std::string wheel;  // as stored, blanks and all
    std::vector<std::string> words;
};

struct Content {
    std::vector<StoredRow> levelRows, setRows;  // in stored order
    std::map<int, Round> levels, sets;          // the rows of each level or set, in order
    std::set<std::string> corpus;               // the keys
    std::vector<CorpusRow> corpusRows;
    std::map<std::string, std::string> meanings, clues;  // by plain word
    // Filled from the rows; a word's score is that of its first row.
    void Group();
};

struct Limits {
    const Editorial* blocked = nullptr;  // none: the block list is not checked
    // The most campaign levels a word may be an answer in; 0: none, and none of the variety
    // rules either, and sets of any size (a fixture whose few words fill every level only by
    // repeating them, and whose large sets exercise the game's draw of a round).
    int maxUses = 8;
};

class Report {
  public:
    // A rule the game or the player relies on is broken.
    void Fail(const std::string& message);
    // A rule the vocabulary could not yet be made to keep.
    void Miss(const std::string& message);
    void Figure(const std::string& line) { figures_.push_back(line); }
    // The next messages come from another rule: each rule shows its first few.
    void NextRule() { ++rule_; }

    int violations() const { return violations_; }
    int missed() const { return missed_; }
    // Every message; the first few of each rule, to print.
    const std::vector<std::string>& messages() const { return messages_; }
    std::vector<std::string> Shown() const;
    const std::vector<std::string>& figures() const { return figures_; }
    // Whether some message holds the text.
    bool Says(const std::string& text) const;

  private:
    int violations_ = 0, missed_ = 0, rule_ = 0;
    std::vector<std::string> messages_;
    std::vector<int> ruleOf_;  // of each message
    std::vector<std::string> figures_;
};

// Rows: a level's or set's rows agree on its wheel and its place, and never repeat a word.
void RowsAgree(const Content& c, Report& r);
// Numbering: levels run on from 1, packs run on, each group holds its packs, wheels and answer
// counts; every set id of every range is there, with a wheel of its length and at most the
// words a round deals.
void CampaignShape(const Content& c, Report& r);
void SetShape(const Content& c, const Limits& l, Report& r);
// Corpus words: spellings of 2 to 8 letters, keyed by their folded letters, a reading of the
// spelling, no marked word; the corpus in figures.
void CorpusWords(const Content& c, const Limits& l, Report& r);
// Meanings and clues: items are words, no raw separator, no blocked word.
void TextItems(const Content& c, const Limits& l, Report& r);
// Every answer and set word: letters, spelled from its wheel letter for letter, vowelled in
// full, with a meaning and a clue, in the corpus, not blocked.
void AnswerWords(const Content& c, const Limits& l, Report& r);
// What the grid shows of an answer: no item twice, no plural of the answer as its meaning,
// evenly vowelled.
void ShownTexts(const Content& c, Report& r);
// A clue never contains its word nor shares its root.
void CluesHide(const Content& c, Report& r);
// The words of one level or set together: none one swipe apart from another, no clue item
// shared, no clue naming another of them.
void Together(const Content& c, Report& r);
// Every level and set has a word of all its wheel's letters, and every wheel letter is used.
void FullWheel(const Content& c, Report& r);
void IdleLetters(const Content& c, Report& r);
// Variety: no two levels with one answer set; few levels sharing two answers with a recent
// one (none in the first group); a wheel in at most two levels, far apart; no repeat in the
// opening packs; a word in few levels, and in few sets of one length.
void IdenticalLevels(const Content& c, const Limits& l, Report& r);
void NearRepeats(const Content& c, const Limits& l, Report& r);
void WheelReuse(const Content& c, const Limits& l, Report& r);
void WordUses(const Content& c, const Limits& l, Report& r);
void SetShare(const Content& c, const Limits& l, Report& r);
// Difficulty: the mean answer length rises from group to group, and the last group's is long;
// the later half of a group draws on words no commoner than its first half.
void Difficulty(const Content& c, Report& r);
// Editorial: a clue is seldom just the meaning again; a manqūṣ is written with its ي (قَاضِي,
// not قَاضٍ); a hamzat al-wasl alef is bare (اسْتَمَعَ، الْبَيْت, not اِسْتَمَعَ).
void ClueIsMeaning(const Content& c, Report& r);
void Manqus(const Content& c, Report& r);
void HamzatWasl(const Content& c, Report& r);
// A figure for the editors: answers whose clue item is an item of the meaning or clue of
// another answer of the same length, so that it may lead to that word as well (علة «مَا يَشْكُو
// مِنْهُ الْمَرِيض» beside مرض).
void NeighbourClues(const Content& c, Report& r);
// Figures only: distinct answers, lengths a level lacks, sets on campaign wheels.
void Vocabulary(const Content& c, Report& r);

// The word tests of the two rules above, on one vowelled word.
bool ManqusWithoutYa(std::u32string_view word);
bool MarkedWaslAlef(std::u32string_view word);

// Every rule above, in that order.
void All(const Content& c, const Limits& l, Report& r);

}  // namespace check_rules
