#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

class Cell;
class CellPicks;
class MonoUtils;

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

    // ---- handed in by the grid before Build ----
    // The answer with its vowel marks, in reading order (what is spoken).
    std::u32string vowelled;

    void SetLineWidth();
    // The cells from the templates; a picked cell reports to picks.
    void Build(const MonoUtils& templates, CellPicks* picks);
    void SetProgress(const std::string& progress);
    void SetProgress_daily(const std::string& progress);
    // The letters fly in from the word preview: its world position and its label's scale.
    void ShowAnswer(engine::Vec3 from, engine::Vec3 fromScale);
    void ReduceCellSize(bool Bool_val);
    void activateButton();
    engine::Routine TypeText(std::u32string message);
    void ShiftButtonstoDIC();
    // Hint reveals (LineWordHints.cpp): the next hidden cell, or the given one.
    void ShowHint();
    void ShowHint_Madrik(Cell& cell);

    // The word this row's button looks up, and the vowelled display form typed on it. Each row
    // keeps its own, so reveals that overlap in time do not take each other's word.
    const std::u32string& buttonWord() const { return answer; }
    // Shaped when first asked for: most rows of a level are not found while it is on screen.
    const std::u32string& buttonText() const;
    bool buttonShown() const;
    // The found state at once, without the fly-in (restored progress).
    void ShowFoundAtOnce();
    // "1010": one character per cell.
    std::string CellsString() const;

    void OnEnable() override;
    std::string TypeName() const override { return "LineWord"; }

  private:
    // Letters take off one after another; once the last has landed the boxes give way.
    engine::Routine RevealRoutine(engine::Vec3 from, engine::Vec3 fromScale);
    // After a hint showed one of the cells: the last one finishes the row.
    void Hinted();
    void ShowButton(bool typeText);

    mutable std::u32string buttonText_;
};
