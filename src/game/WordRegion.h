#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GameLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Cell.h"
#include "game/Round.h"
#include "input/AnswerCheck.h"

namespace engine {
class Label;
class Node;
class RectTransform;
}  // namespace engine

class BonusCollector;
class Cell;
class Compliment;
class FoundEffects;
class LineWord;
class Pan;
class WordCorpus;
class WordPreview;

// The answer grid: one row per answer, laid out in one to three columns; checks swiped words,
// saves the partial progress of the level and reports its completion.
class WordRegion : public engine::Component {
  public:
    // What the round cannot settle itself: the level's win goes to the game screen
    // controller (unset: only logged).
    struct Links {
        std::function<void()> OnComplete;
    };

    static WordRegion* instance;
    static std::u32string Answer;

    std::vector<int> word_length;
    Compliment* compliment = nullptr;
    engine::Label* HintText = nullptr;
    engine::Label* LevelAchievementText = nullptr;
    std::vector<LineWord*> lines;
    std::vector<std::u32string> validWords;
    std::u32string final_result;
    std::vector<std::u32string> wordsWith_harakat;
    std::vector<std::u32string> dictionary_words;
    std::map<std::u32string, std::u32string> Words_Harakat_DIC;
    std::u32string final_result_without_harakat;
    GameLevel gameLevel;
    int numWords = 0;
    int numCol = 0;
    int numRow = 0;
    float cellSize = 0;
    float startFirstColX = 0;
    bool hasLongLine = false;
    // Room beside the columns kept for the rows' clue buttons (GridLayout::lane): set by the
    // scene, 0 for rows that fill the grid; after Load, the room the layout kept.
    float clueLane = 0;
    engine::RectTransform* rt = nullptr;
    int hintCost = 15;

    // ---- handed in by the scene; each may stay unset ----
    WordPreview* preview = nullptr;
    BonusCollector* bonus = nullptr;
    // The wheel whose letter count prices a hint; unset: the level's letter count.
    const Pan* wheel = nullptr;
    // How a found word lands (its spring, sparks, the full-wheel payoff); unset: plainly.
    FoundEffects* effects = nullptr;
    Links links;

    void Load(const GameLevel& level);
    void SetLinesPosition();
    void CheckAnswer(const std::u32string& checkWord);
    void CheckGameComplete();
    void updateValues();
    static std::u32string Reverse(const std::u32string& text);
    static std::u32string ChangeTOArabic(const std::u32string& text);

    void SaveLevelProgress();
    void SaveLevelProgress_daily();
    std::vector<std::string> GetLevelProgress() const;
    std::vector<std::string> GetLevelProgress_daily() const;
    void ClearLevelProgress();
    void ClearLevelProgress_daily();

    // A cell the player picked for a hint: its letter is bought and shown.
    void HintClick_Madrik(LineWord& row, Cell& cell);
    // ---- hints (WordRegionHints.cpp) ----
    // The row hint: the next hidden letter of the first unfinished row.
    void HintClick();
    // The paid reveal of a picked cell.
    void PickedLetterHint(LineWord& row, Cell& cell);

    // ---- used by rows and cells ----
    std::u32string ShapedHarakat(const std::u32string& answer) const;
    // The vowelled form of a word of the level in logical order (what is spoken); the word
    // itself when the level has none.
    std::u32string Harakat(const std::u32string& word) const;
    engine::Vec3 PreviewPosition() const;
    engine::Vec3 PreviewTextScale() const;
    void DeactivateQmarks();
    // Where bonus words are looked up; unset: no word is a bonus word.
    void SetCorpus(WordCorpus* corpus) { round_.SetCorpus(corpus); }
    // What the swipe handler hands each released word to, and where a picked cell reports:
    // this grid's CheckAnswer, HintClick_Madrik and DeactivateQmarks.
    AnswerCheck& answerCheck() { return links_; }
    CellPicks& cellPicks() { return links_; }
    // The round being played: the answers of the rows and which are found.
    const Round& round() const { return round_; }

    bool IsGameComplete() const;
    // The record of revealed cells, one string per row.
    std::vector<std::string> ProgressRecord() const;
    // Shows the running letter counter and the hint price.
    void RefreshLabels();

    ~WordRegion() override;
    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "WordRegion"; }

  private:
    enum class SaveRule { None, Campaign, Daily };
    SaveRule ProgressRule() const;
    std::vector<std::string> FetchProgress();
    // The record as it may be restored on rows of these cell counts; a record that does not
    // fit is dropped, from the store as well, and logged.
    std::vector<std::string> CheckedProgress(const std::vector<std::string>& record,
                                             const std::vector<int>& cells, bool daily);
    std::vector<std::string> DailyWords() const;
    static std::vector<std::string> KeptDailyWords();
    void AddLevelAchievements(int delta);
    void RevealAnswer(int row);
    // The row has just been found (swiped, hinted): the round knows, and a long word pays now,
    // inside the caller's flush that stores the row; its letters land in `landsIn` seconds.
    void RowFound(int row, float landsIn);
    // The row's answer uses every letter of the wheel.
    bool IsFullWheel(int row) const;
    // After a hint: a row whose last letter it showed is found.
    void NoteHinted(const LineWord& row);
    int RowOf(const LineWord& row) const;

    Round round_;
    // Kept apart from the component itself, whose type lookups stay those of a plain component.
    struct Calls : AnswerCheck, CellPicks {
        WordRegion* grid;
        explicit Calls(WordRegion* g) : grid(g) {}
        void CheckAnswer(const std::u32string& word) override { grid->CheckAnswer(word); }
        void HintClick_Madrik(LineWord& row, Cell& cell) override {
            grid->HintClick_Madrik(row, cell);
        }
        void DeactivateQmarks() override { grid->DeactivateQmarks(); }
    } links_{this};
};
