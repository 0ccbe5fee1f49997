#include "input/LineDrawer.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/anim/PathSmoothing.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "input/AnswerCheck.h"
#include "input/TextPreview.h"

LineDrawer* LineDrawer::instance = nullptr;

void LineDrawer::Awake() {
    instance = this;
}

void LineDrawer::Start() {
    if (!lineRenderer) lineRenderer = node().GetComponent<engine::LineRenderer>();
}

void LineDrawer::OnDisable() {
    // A panel that covers the screen mid-swipe abandons it: no stale line or letters when the
    // handler comes back.
    isDragging = false;
    typing_ = false;
    typedBeforePress_.clear();
    currentIndexes.clear();
    points.clear();
    ClearLine();
}

void LineDrawer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Input& LineDrawer::In() const {
    return input ? *input : engine::Input::Main();
}

engine::Vec3 LineDrawer::ScreenToWorld(engine::Vec2 screen) const {
    if (screenToWorld) return screenToWorld(screen);
    const engine::Vec2 canvas = engine::Canvas::ScreenToCanvas(
        screen, {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
    return engine::Canvas::CanvasToWorld(canvas);
}

// Returns -1 for an empty list; on a tie the lower index wins.
int LineDrawer::GetNearestPosition(engine::Vec3 point, const std::vector<engine::Vec3>& letters) {
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
        const float d = engine::Vec3::Distance(point, letters[i]);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void LineDrawer::Select(int slot) {
    const auto n = currentIndexes.size();
    // With slots 2, 5, 1 selected, touching 5 again removes 1, while touching 2 changes nothing.
    if (n >= 2 && currentIndexes[n - 2] == slot) {
        // Back onto the previous letter: undo the last step.
        currentIndexes.pop_back();
    } else if (std::find(currentIndexes.begin(), currentIndexes.end(), slot) ==
               currentIndexes.end()) {
        currentIndexes.push_back(slot);
    } else {
        return;  // a letter is used once, and touching an earlier one undoes nothing
    }
    if (textPreview) textPreview->SetIndexes(currentIndexes);
}

void LineDrawer::BuildPoints() {
    points.clear();
    for (int slot : currentIndexes)
        if (slot >= 0 && slot < static_cast<int>(letterPositions.size()))
            points.push_back(letterPositions[slot]);
    // A single letter is joined to the pointer so that a line shows at once. With more letters the
    // pointer is added only when it is at least RADIUS from the last one, which avoids a short
    // stub inside the letter.
    if (points.size() == 1) {
        points.push_back(mousePoint);
    } else if (points.size() >= 2 && engine::Vec3::Distance(mousePoint, points.back()) >= RADIUS) {
        points.push_back(mousePoint);
    }
}

void LineDrawer::ClearLine() {
    positions.clear();
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}

void LineDrawer::Update() {
    if (IsDialogShowing && IsDialogShowing()) return;
    const engine::Input& in = In();

    if (isDragging && !in.GetPointer() && !in.GetPointerUp()) {
        // The finger came off while a dialog was open: that swipe is dropped, unchecked, so no
        // marks, line or preview stay on the wheel once the dialog is gone.
        isDragging = false;
        DropSelection();
    }

    if (in.GetPointerDown()) {
        // A press may be a click that adds to the typed word; else the swipe replaces it.
        typedBeforePress_ = typing_ ? currentIndexes : std::vector<int>{};
        typing_ = false;
        // A release missed while a dialog was open must not carry its letters into this swipe.
        currentIndexes.clear();
        if (textPreview) {
            textPreview->SetText("");
            textPreview->FadeIn();
        }
    }

    if (in.GetPointer()) {
        isDragging = true;
        if (textPreview) textPreview->SetActive(true);
        mousePoint = ScreenToWorld(in.pointerPosition());
        mousePoint.z = kPointerDepth;
        const int nearest = GetNearestPosition(mousePoint, letterPositions);
        if (nearest >= 0 && engine::Vec3::Distance(letterPositions[nearest], mousePoint) < RADIUS)
            Select(nearest);
        BuildPoints();
    } else if (in.GetPointerUp()) {
        isDragging = false;
        if (clickAddsLetter && in.GetPointerDown()) {
            // Pressed and released within one frame, as a quick click or a trackpad tap
            // makes: the hold that would have picked the letter never showed, so the press
            // is looked at here, and counts only when it was on the letter it came up on.
            mousePoint = ScreenToWorld(in.pointerPosition());
            mousePoint.z = kPointerDepth;
            engine::Vec3 downPoint = ScreenToWorld(in.pointerDownPosition());
            downPoint.z = kPointerDepth;
            const int nearest = GetNearestPosition(mousePoint, letterPositions);
            if (nearest >= 0 &&
                engine::Vec3::Distance(letterPositions[nearest], mousePoint) < RADIUS &&
                engine::Vec3::Distance(letterPositions[nearest], downPoint) < RADIUS)
                currentIndexes.assign(1, nearest);
        }
        const bool click =
            clickAddsLetter && currentIndexes.size() == 1 &&
            engine::Vec3::Distance(letterPositions[currentIndexes[0]], mousePoint) < RADIUS;
        if (click) {
            const int slot = currentIndexes[0];
            currentIndexes = std::move(typedBeforePress_);
            typedBeforePress_.clear();
            if (std::find(currentIndexes.begin(), currentIndexes.end(), slot) ==
                currentIndexes.end())
                currentIndexes.push_back(slot);
            typing_ = true;
            ShowTyped();
        } else {
            EndRelease();
        }
    }

    if (points.size() >= 2 && isDragging) {
        positions = engine::SmoothPath(points, kSamplesPerPoint);
        if (lineRenderer) lineRenderer->SetPositions(positions);
    }
}

void LineDrawer::EndRelease() {
    typing_ = false;
    typedBeforePress_.clear();
    currentIndexes.clear();
    ClearLine();
    const std::u32string word = textPreview ? textPreview->GetText() : std::u32string();
    if (answerCheck) answerCheck->CheckAnswer(word);
}

void LineDrawer::ShowTyped() {
    if (textPreview) {
        textPreview->SetIndexes(currentIndexes);
        textPreview->SetActive(true);
    }
    points.clear();
    for (int slot : currentIndexes) points.push_back(letterPositions[slot]);
    if (points.size() >= 2) {
        positions = engine::SmoothPath(points, kSamplesPerPoint);
        if (lineRenderer) lineRenderer->SetPositions(positions);
    } else {
        ClearLine();
    }
}

// Returns true only if the slot was added. A drag in progress, a slot out of range such as -1, or
// a slot already used gives false.
bool LineDrawer::TypeSlot(int slot) {
    if (isDragging || slot < 0 || slot >= static_cast<int>(letterPositions.size())) return false;
    if (!typing_) {
        // The first letter starts a word as a press does.
        currentIndexes.clear();
        if (textPreview) {
            textPreview->SetText("");
            textPreview->FadeIn();
        }
        typing_ = true;
    }
    if (std::find(currentIndexes.begin(), currentIndexes.end(), slot) != currentIndexes.end())
        return false;
    currentIndexes.push_back(slot);
    ShowTyped();
    return true;
}

void LineDrawer::UndoTyped() {
    if (!typing_ || currentIndexes.empty()) return;
    currentIndexes.pop_back();
    if (!currentIndexes.empty()) {
        ShowTyped();
        return;
    }
    // Removing the last letter ends typing and hides the preview.
    CancelTyped();
}

void LineDrawer::SubmitTyped() {
    // Submitting does nothing unless a typed word exists, so a swipe cannot be submitted from the
    // keyboard.
    if (!typing_ || currentIndexes.empty()) return;
    EndRelease();
}

void LineDrawer::CancelTyped() {
    // Without typing there is nothing to cancel, and a swipe in progress keeps its letters.
    if (!typing_) return;
    typing_ = false;
    DropSelection();
}

void LineDrawer::DropSelection() {
    currentIndexes.clear();
    points.clear();
    ClearLine();
    if (textPreview) {
        textPreview->SetText("");
        textPreview->SetActive(false);
    }
}
