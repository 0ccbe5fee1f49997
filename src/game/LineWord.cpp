/*
 * Builds one answer row, reveals it and swaps its letter boxes for a dictionary button. Build
 * creates the cells, an invisible button and the hint node from the templates. Answer, vowelled
 * and cellSize must be set before it runs. A found word goes through ShowAnswer, RevealRoutine,
 * ReduceCellSize and then activateButton, each step waiting for the animation before it. Restored
 * progress skips that path through SetProgress and ShowFoundAtOnce. Each cell's isShown flag is
 * the record of what is revealed, and CellsString turns those flags into text that SetProgress can
 * read back.
 */
#include "game/LineWord.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "common/MonoUtils.h"
#include "data/GameLevel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Cell.h"
#include "game/ExistingDBScript.h"
#include "game/GridLayout.h"
#include "game/RevealCounters.h"
#include "ui/WordSpeaker.h"

using engine::Vec2;

namespace {

// Hides the button through its group's alpha and input flags while the node stays active, so its
// label can still be found and filled. buttonShown reads the same two input flags, so both must
// change together.
void SetButtonLive(engine::Node& button, bool live) {
    if (auto* group = button.GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(live);
        group->SetBlocksRaycasts(live);
        group->SetAlpha(live ? 1.0f : 0.0f);
    }
    if (auto* b = button.GetComponent<engine::Button>()) b->SetInteractable(live);
}

// Templates are built at a default size; once resized, their parts go back to their anchors.
void Reanchor(engine::Node& node) {
    // Only direct children that have a RectTransform are moved; deeper descendants keep their
    // offsets.
    for (const auto& child : node.children())
        if (auto* rt = child->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, 0});
}

}  // namespace

void LineWord::OnEnable() {
    once = true;
    track_cells_count = 0;
}

void LineWord::SetLineWidth() {
    lineWidth = GridLayout::LineWidth(cellSize, static_cast<int>(answer.size()));
    engine::EnsureRectTransform(node()).SetSize({lineWidth, cellSize});
}

void LineWord::Build(const MonoUtils& templates, CellPicks* picks) {
    const MonoUtils* utils = &templates;
    numLetters = static_cast<int>(answer.size());
    for (int k = 0; k < numLetters; ++k) {
        engine::Node& cellNode = engine::Instantiate(utils->cell, node());
        Cell* cell = cellNode.GetComponent<Cell>();
        // A template without a Cell is skipped, so cells can be shorter than numLetters, while k
        // still keeps the other boxes in their places.
        if (!cell) continue;
        cell->letter = answer.substr(k, 1);
        cell->row = this;
        cell->picks = picks;
        cell->flyLayer = utils->textFlyTransform;
        if (cell->letterText) {
            // Letters are drawn at scale 1 in an 80-unit cell, so a 120-unit cell scales them by
            // 1.5.
            const float s = cellSize / 80.0f;
            cell->letterText->node().SetLocalScale({s, s, s});
        }
        auto& rt = engine::EnsureRectTransform(cellNode);
        rt.SetSize({cellSize, cellSize});
        Reanchor(cellNode);
        cellNode.SetLocalScale({1, 1, 1});
        // The first letter gets the largest offset and so stands rightmost. In a three-letter row,
        // k = 0 lies two cell steps from the left end and k = 2 lies none, each plus half a cell
        // because positions are centres.
        cellNode.SetLocalPosition(
            {cellSize * 0.5f + (cellSize * CELL_GAP_COEF + cellSize) * (numLetters - 1 - k),
             cellSize * 0.5f, 0});
        cells.push_back(cell);
    }

    engine::Node& button = engine::Instantiate(utils->WordWithHarakat_Button, node());
    MyButton = &button;
    // The button exists from the start but neither shows nor takes input until ShowButton turns it
    // on.
    SetButtonLive(button, false);
    myText = button.GetComponentInChildren<engine::Label>(true);
    if (myText) myText->SetFontSize(static_cast<int>(cellSize * 0.55f));
    lineWidth = GridLayout::LineWidth(cellSize, numLetters);
    auto& brt = engine::EnsureRectTransform(button);
    brt.SetSize({lineWidth, cellSize});
    button.SetLocalScale({1, 1, 1});
    brt.SetAnchoredPosition({0, 0});
    Reanchor(button);

    engine::Node& hint = engine::Instantiate(utils->HintBtn, node());
    hintBTN = &hint;
    auto& hrt = engine::EnsureRectTransform(hint);
    hrt.SetSize({35, 35});
    hint.SetLocalScale({1, 1, 1});
    hrt.SetAnchoredPosition({lineWidth * 0.5f, 0});
    std::ostringstream line;
    line << "cell size:" << lineWidth;
    engine::Log::Info(line.str());
}

void LineWord::SetProgress(const std::string& progress) {
    // Starts as true, and a single unrevealed cell clears it. For three cells, "110" and the
    // shorter "11" both leave the row unfinished. Cells are only ever revealed here, never hidden
    // again, and the button is left to ShowFoundAtOnce.
    isShown = true;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k < progress.size() && progress[k] == '1') {
            cells[k]->isShown = true;
            cells[k]->ShowText();
            cells[k]->ShowRevealedLook(true);
        } else {
            isShown = false;
        }
    }
}

void LineWord::SetProgress_daily(const std::string& progress) {
    SetProgress(progress);
}

void LineWord::ShowAnswer(engine::Vec3 from, engine::Vec3 fromScale) {
    engine::Log::Info("show Answer");
    // The flags are set before any letter flies, so CellsString already reports the whole word
    // during the animation and a hint in that time finds no hidden cell.
    for (Cell* cell : cells) cell->isShown = true;
    isShown = true;
    RevealCounters::TotalCells = static_cast<int>(cells.size());
    StartRoutine(RevealRoutine(from, fromScale));
}

engine::Routine LineWord::RevealRoutine(engine::Vec3 from, engine::Vec3 fromScale) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        cells[k]->Animate(from, fromScale);
        // Letters start 0.1 seconds apart, and the wait after the last one covers its full flight.
        // A three-letter row therefore takes 0.2 seconds plus kFlightTime before the boxes give
        // way.
        co_await engine::Wait(k + 1 < cells.size() ? 0.1f : Cell::kFlightTime);
    }
    RevealCounters::TotalCellsCout_init = 0;
    ReduceCellSize(false);
}

void LineWord::ReduceCellSize(bool Bool_val) {
    // After a hint the grid has already taken the hinted word as its last one.
    (void)Bool_val;
    for (Cell* cell : cells) cell->DisAppearAnim();
    // The half second lets the boxes play their disappearing animation before the button takes
    // their place.
    Invoke(0.5f, [this] { activateButton(); });
}

void LineWord::activateButton() {
    if (!MyButton) return;
    // The first child is on only while the word is being typed; TypeText switches it off at the
    // end.
    if (MyButton->childCount() > 0) MyButton->child(0).SetActive(true);
    if (myText) myText->SetText({});
    StartRoutine(TypeText(buttonText()));
    // Passing false leaves the label empty for TypeText to fill; true would put the whole word
    // there at once.
    ShowButton(false);
    if (WordSpeaker* speaker = WordSpeaker::OfSound())
        speaker->SpeakFound(vowelled.empty() ? answer : vowelled);
}

void LineWord::ShowButton(bool typeText) {
    SetButtonLive(*MyButton, true);
    if (auto* anim = MyButton->GetComponent<engine::Animator>()) anim->Play("ButtonAppearAnim");
    if (auto* lookup = MyButton->GetComponent<ExistingDBScript>()) {
        // The look-up gets the plain answer as its search word, while the title gets the shaped
        // display form.
        lookup->TmpStr = engine::Utf8::Encode(answer);
        lookup->titleText = engine::Utf8::Encode(buttonText());
        lookup->spokenWord = vowelled;
    }
    if (typeText && myText) myText->SetText(engine::Utf8::Encode(buttonText()));
    if (hintBTN) hintBTN->SetActive(false);
}

void LineWord::ShowFoundAtOnce() {
    if (MyButton) ShowButton(true);
    for (Cell* cell : cells) cell->DisAppearAnim();
}

engine::Routine LineWord::TypeText(std::u32string message) {
    std::u32string shown;
    for (auto it = message.rbegin(); it != message.rend(); ++it) {
        // Adding at the front makes the text grow from its end: "abc" appears as "c", "bc", "abc",
        // one character every 0.15 seconds.
        shown.insert(shown.begin(), *it);
        if (myText) myText->SetText(engine::Utf8::Encode(shown));
        co_await engine::Wait(0.15f);
    }
    if (MyButton && MyButton->childCount() > 0) MyButton->child(0).SetActive(false);
}

void LineWord::ShiftButtonstoDIC() {
    if (!MyButton || !node().scene()) return;
    if (engine::Node* bg = node().scene()->Find("DictionaryButtons/BG"))
        MyButton->SetParent(*bg, true);
}

const std::u32string& LineWord::buttonText() const {
    // An empty cache means not shaped yet. Once filled it is not refreshed, so answer and vowelled
    // must be final before the first call.
    if (buttonText_.empty()) {
        const std::u32string& word = vowelled.empty() ? answer : vowelled;
        buttonText_ = engine::Utf8::Decode(
            engine::ArabicShaper::shape(engine::Utf8::Encode(word), true, false));
    }
    return buttonText_;
}

bool LineWord::buttonShown() const {
    if (!MyButton) return false;
    const auto* group = MyButton->GetComponent<engine::CanvasGroup>();
    return group && group->interactable() && group->blocksRaycasts();
}

std::string LineWord::CellsString() const {
    std::string s;
    for (const Cell* cell : cells) s += cell->isShown ? '1' : '0';
    return s;
}
