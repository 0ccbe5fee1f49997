#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class Node;
class Animator;
class Image;
}  // namespace engine

class Cell;
class LineWord;

// Where a cell the player picked for a hint is reported: the grid that built its row.
class CellPicks {
  public:
    virtual void HintClick_Madrik(LineWord& row, Cell& cell) = 0;
    // Ends the picked-letter mode on every cell.
    virtual void DeactivateQmarks() = 0;

  protected:
    ~CellPicks() = default;
};

// One letter box of an answer row. Its origin is its centre.
class Cell : public engine::Component {
  public:
    // ---- set by the cell template ----
    engine::Label* letterText = nullptr;
    engine::Node* Qmark = nullptr;
    engine::Animator* anim = nullptr;
    // The box behind the letter and its looks; the letter is light while it flies.
    engine::Image* box = nullptr;
    engine::Color hiddenColor{1, 1, 1, 0.13f};
    engine::Color revealedColor{1, 1, 1, 1};
    engine::Color letterColor{0, 0, 0, 1};
    engine::Color flyingLetterColor{1, 1, 1, 1};

    std::u32string letter;
    bool isShown = false;
    bool hintClicked = false;
    engine::Vec3 originLetterScale{1, 1, 1};
    // Seconds a swiped letter flies.
    static constexpr float kFlightTime = 0.2f;

    // ---- handed in by the row that builds the cell ----
    LineWord* row = nullptr;
    CellPicks* picks = nullptr;
    // Where the letter flies above everything while it travels to the box.
    engine::Node* flyLayer = nullptr;

    void ShowAppearAnim();
    void DisAppearAnim();
    void ShowText();
    // The letter's flight from the word preview (its world position and its label's scale)
    // into the box.
    void Animate(engine::Vec3 from, engine::Vec3 fromScale);
    void OnMoveToComplete();
    void OnScaleUpComplete();
    // Reveals the letter in place (hints).
    void ShowHint();
    void OnMoveToComplete_hint();
    void HintClick_Handler();
    // Bound to a tap on the cell.
    void TestFunction();
    void DisableQmark();
    // DisableQmark on every cell of from's scene (of from's own tree outside a scene); returns
    // the cells found.
    static std::vector<Cell*> DisableEveryQmark(engine::Node& from);
    void PlaySound();
    // The box as a revealed letter box (or hidden again while the letter is away).
    void ShowRevealedLook(bool revealed);

    // The clip of the box giving way, and how many times it was played.
    std::string sound = "sounds/connect.ogg";
    int soundsPlayed = 0;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Cell"; }

  private:
    void Pop();
    engine::Subscription hintSubscription_;
};
