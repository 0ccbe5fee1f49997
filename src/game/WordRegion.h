#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GameLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class Node;
class RectTransform;
}  // namespace engine

class Cell;
class Compliment;
class LineWord;

// The answer grid: one row per answer, laid out in one to three columns; checks swiped words,
// saves the partial progress of the level and reports its completion.
class WordRegion : public engine::Component {
  public:
    // What the grid asks of the rest of the game screen. The scene wires these to the game
    // screen controller, the wheel, the preview, the bonus-word collector and the ruby balance;
    // an unset entry does nothing (and a corpus look-up finds nothing).
    struct Links {
        std::function<int()> wheelLetterCount;  // unset: the level's letter count
        std::function<std::optional<std::u32string>(const std::u32string&)> CheckWordinCorpus;
        std::function<void(const std::u32string&)> ProcessWorld;  // bonus-word collector
        std::function<void()> OnComplete;
        std::function<void(int)> CreditBalance;
        std::function<void()> PlayMatch;
        std::function<void()> DeactivateQmarks;  // unset: every cell of the scene
        std::function<void(LineWord&, Cell&)> HintClickMadrik;
        // The word preview.
        std::function<void()> SetExistColor, SetAnswerColor, SetWrongColor, FadeOut;
        std::function<int()> previewTextLength;
        std::function<engine::Vec3()> previewPosition;   // world
        std::function<engine::Vec3()> previewTextScale;  // local scale of its label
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
    engine::RectTransform* rt = nullptr;
    int hintCost = 15;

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

    // Hint entry point of a picked cell (the hint operations fill it in through links).
    void HintClick_Madrik(LineWord& row, Cell& cell);
    // ---- hints (WordRegionHints.cpp) ----
    // The row hint: the next hidden letter of the first unfinished row.
    void HintClick();
    // The paid reveal of a picked cell; the scene links HintClick_Madrik to it.
    void PickedLetterHint(LineWord& row, Cell& cell);

    // ---- used by rows and cells ----
    std::u32string ShapedHarakat(const std::u32string& answer) const;
    // The vowelled form of a word of the level in logical order (what is spoken); the word
    // itself when the level has none.
    std::u32string Harakat(const std::u32string& word) const;
    engine::Vec3 PreviewPosition() const;
    engine::Vec3 PreviewTextScale() const;
    void CreditRubies(int amount);
    void DeactivateQmarks();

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
    void AddLevelAchievements(int delta);
};
