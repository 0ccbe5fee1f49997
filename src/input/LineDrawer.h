#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Input;
class LineRenderer;
}  // namespace engine

class AnswerCheck;
class TextPreview;

// The swipe handler: every frame it reads the primary pointer, selects wheel slots (by number,
// from the wheel's slot positions), keeps the preview in step, draws a smoothed line from
// letter to letter and on to the finger, and on release hands the spelled word to the answer
// check.
class LineDrawer : public engine::Component {
  public:
    static LineDrawer* instance;

    std::vector<engine::Vec3> letterPositions;  // world, index = slot; set by the wheel
    std::vector<int> currentIndexes;            // selected slots in selection order
    std::vector<engine::Vec3> points;           // control points of the line
    std::vector<engine::Vec3> positions;        // the smoothed line as drawn
    TextPreview* textPreview = nullptr;
    engine::LineRenderer* lineRenderer = nullptr;
    engine::Vec3 mousePoint{};
    bool isDragging = false;
    float RADIUS = 0.6f;  // world units

    static constexpr float kPointerDepth = 90;
    static constexpr int kSamplesPerPoint = 8;

    // ---- what the handler asks of the rest of the screen; unset entries do nothing ----
    // A dialog is open: the handler then ignores the pointer.
    std::function<bool()> IsDialogShowing;
    // Given every released word as swiped.
    AnswerCheck* answerCheck = nullptr;
    // Screen pixels to world; unset: a 720 x 1280 screen showing the reference canvas.
    std::function<engine::Vec3(engine::Vec2)> screenToWorld;
    // Where the pointer comes from; unset: the process's input.
    engine::Input* input = nullptr;

    // ---- keyboard and mouse play: a word built a letter at a time, without dragging; the
    // preview, the marks, the line between the letters and the check are a swipe's ----
    // A press and release on one letter adds it to that word instead of checking a
    // one-letter word, also when both come in one frame. Right for a mouse; on a touch
    // screen a tap is a release and is checked.
    bool clickAddsLetter = false;
    // Adds the slot to the typed word (not during a swipe); false when it is already in the
    // word or no slot.
    bool TypeSlot(int slot);
    // Takes the last letter off the typed word; the preview hides with the last one.
    void UndoTyped();
    // Hands the typed word to the answer check, as a release does; nothing without a word.
    void SubmitTyped();
    // Drops the typed word with its preview and line.
    void CancelTyped();
    bool typing() const { return typing_; }

    // Index of the entry nearest to point (ties to the lower index), -1 for none.
    static int GetNearestPosition(engine::Vec3 point, const std::vector<engine::Vec3>& letters);
    void BuildPoints();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "LineDrawer"; }

  private:
    engine::Input& In() const;
    engine::Vec3 ScreenToWorld(engine::Vec2 screen) const;
    void Select(int slot);
    void ClearLine();
    // Letters, line and preview of an unfinished word gone, nothing checked.
    void DropSelection();
    void ShowTyped();
    void EndRelease();

    bool typing_ = false;
    std::vector<int> typedBeforePress_;  // the typed word a press may add one click to
};
