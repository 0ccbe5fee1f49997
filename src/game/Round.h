#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class WordCorpus;

// The rules of one level being played, without anything on screen: its answers in grid order,
// which of them are found, and what a swiped word is.
class Round {
  public:
    enum class Kind { Answer, AlreadyFound, Bonus, Miss };
    struct Outcome {
        Kind kind = Kind::Miss;
        int row = -1;         // Answer, AlreadyFound: the answer's row
        std::u32string word;  // Answer, AlreadyFound: the answer; Bonus: the corpus spelling
    };

    // A real word shorter than this is no bonus word (the wheel's two-letter particles).
    static constexpr std::size_t kMinBonusLetters = 3;
    // A found answer of this many letters or more pays kFoundRubies.
    static constexpr std::size_t kPayingLetters = 4;
    static constexpr int kFoundRubies = 2;

    // A new round: nothing found.
    void Load(std::vector<std::u32string> answers);
    // Where bonus words are looked up; without a corpus no word is a bonus word.
    void SetCorpus(WordCorpus* corpus) { corpus_ = corpus; }
    // The vowelled forms of the level's words (answers and the other words of its set).
    void SetReadings(std::map<std::u32string, std::u32string> readings) {
        readings_ = std::move(readings);
    }
    // A word vowelled, in reading order (what is spoken): the level's reading of it, else the
    // corpus's; empty when neither knows one (the word is then not spoken).
    std::u32string Reading(const std::u32string& word) const;

    // What the swiped word is. Words are compared folded, so that a hamza seat or ى the player
    // cannot tell apart on the wheel does not make an answer a miss; of two answers that fold
    // alike the first still hidden is the one found. Any corpus word of kMinBonusLetters or more
    // that is no answer is a bonus word, whatever the lengths of the answers.
    Outcome Check(std::u32string_view swiped) const;

    void MarkFound(int row);
    bool IsFound(int row) const;
    bool IsComplete() const;
    // Rubies the row pays when it is found.
    int FoundReward(int row) const;

    int size() const { return static_cast<int>(answers_.size()); }
    const std::u32string& answer(int row) const { return answers_[static_cast<std::size_t>(row)]; }

  private:
    bool Has(int row) const { return row >= 0 && row < size(); }

    std::vector<std::u32string> answers_;
    std::vector<std::u32string> keys_;  // folded answers, index-aligned
    std::vector<bool> found_;
    std::map<std::u32string, std::u32string> readings_;
    WordCorpus* corpus_ = nullptr;
};
