#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

class Cell;

// One answer row: its letter boxes laid out right to left, the dictionary button that replaces
// them once the word is found, and the clue button. Its origin is its lower-left corner.
class LineWord : public engine::Component {
  public:
    std::u32string answer;
    float cellSize = 0;
    std::vector<Cell*> cells;
    int numLetters = 0;
    float lineWidth = 0;
    bool isShown = false;
    bool once = false;
    int track_cells_count = 0;
    engine::Label* myText = nullptr;
    engine::Node* MyButton = nullptr;
    engine::Node* hintBTN = nullptr;

    void SetLineWidth();
    void Build();
    void SetProgress(const std::string& progress);
    void SetProgress_daily(const std::string& progress);
    void ShowAnswer();
    void ReduceCellSize(bool Bool_val);
    void activateButton();
    engine::Routine TypeText(std::u32string message);
    void ShiftButtonstoDIC();
    // Hint reveals (LineWordHints.cpp): the next hidden cell, or the given one.
    void ShowHint();
    void ShowHint_Madrik(Cell& cell);

    // Counts a landed letter of this row's own reveal; true when it was the row's last one.
    bool LetterLanded();
    // The word this row's button looks up, and the vowelled display form typed on it. Each row
    // keeps its own, so reveals that overlap in time do not take each other's word.
    const std::u32string& buttonWord() const { return buttonWord_; }
    const std::u32string& buttonText() const { return buttonText_; }
    bool buttonShown() const;
    // The found state at once, without the fly-in (restored progress).
    void ShowFoundAtOnce();
    // "1010": one character per cell.
    std::string CellsString() const;

    void OnEnable() override;
    std::string TypeName() const override { return "LineWord"; }
    void Describe(nlohmann::json& out) const override;

  private:
    engine::Routine RevealRoutine();
    // The row has just been found, by a swipe or by the hint that showed its last letter: a
    // word of 4 or more letters pays 2 rubies now, inside the caller's flush that stores the
    // row, so a quit or a kill can neither lose nor repeat them.
    void Found();
    void ShowButton(bool typeText);
    void RememberWord();

    int landed_ = 0;
    bool revealing_ = false;
    std::u32string buttonWord_;
    std::u32string buttonText_;
};
