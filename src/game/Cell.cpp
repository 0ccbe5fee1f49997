/*
 * Runs one letter box from hidden to revealed. A swiped word reveals it through Animate, which
 * flies the letter in from outside, while a hint reveals it in place through ShowHint; both end in
 * Pop, which seats the letter and makes it bounce. While enabled, the cell also listens for the
 * hint event, which shows its question mark and lets a tap report the cell to picks. Both reveal
 * routes must store originLetterScale before Pop, because the bounce is measured from it and
 * returns to it.
 */
#include "game/Cell.h"

#include <nlohmann/json.hpp>

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/RevealCounters.h"
#include "ui/CUtils.h"
#include "ui/Sound.h"

using engine::Tween;
using engine::Vec3;

void Cell::OnEnable() {
    ShowAppearAnim();
    hintSubscription_ = RevealCounters::hintclick_event.Add([this] { HintClick_Handler(); });
}

void Cell::OnDisable() {
    // The handler captures this cell, so the subscription lasts only while the cell is enabled.
    hintSubscription_.Reset();
}

void Cell::ShowAppearAnim() {
    if (anim) anim->Play("CellAppear");
}

void Cell::DisAppearAnim() {
    if (anim) anim->Play("CellDisappear");
    PlaySound();
}

void Cell::PlaySound() {
    // A missing key counts as off here, unlike the sound settings themselves.
    if (!CPlayerPrefs::GetBool(PrefCatalog::sound_enabled.name, false)) return;
    ++soundsPlayed;
    if (Sound::instance && !sound.empty()) Sound::instance->Play(sound);
}

void Cell::ShowText() {
    if (letterText) letterText->SetText(engine::Utf8::Encode(letter));
    // However the cell came to be revealed, it is no longer one to pick.
    if (Qmark) Qmark->SetActive(false);
}

void Cell::ShowRevealedLook(bool revealed) {
    if (box) box->SetColor(revealed ? revealedColor : hiddenColor);
    if (letterText) letterText->SetColor(letterColor);
}

// The label leaves the box for the flight and is put back by Pop. isShown is not touched here,
// unlike in ShowHint.
void Cell::Animate(Vec3 begin, Vec3 fromScale) {
    if (!letterText) return;
    engine::Node& label = letterText->node();
    // Read before the label takes fromScale, or the letter would settle at the preview's size.
    originLetterScale = label.localScale();
    const Vec3 target = node().position();
    const Vec3 middle = CUtils::GetMiddlePoint(begin, target, -0.3f);

    ShowText();
    letterText->SetColor(flyingLetterColor);
    // The reparenting comes before the position and scale are set, so that both apply under the
    // fly layer.
    if (flyLayer) label.SetParent(*flyLayer, true);
    label.SetPosition(begin);
    label.SetLocalScale(fromScale);

    Tween::MovePath(label, {begin, middle, target}, kFlightTime)
        .OnComplete(*this, &Cell::OnMoveToComplete);
    Tween::ScaleTo(label, originLetterScale, kFlightTime);
}

void Cell::OnMoveToComplete() {
    // Only a letter that arrives by flight is counted; the hint route goes straight to Pop.
    ++RevealCounters::TotalCellsCout_init;
    Pop();
}

void Cell::Pop() {
    if (!letterText) return;
    engine::Node& label = letterText->node();
    label.SetParent(node(), false);
    label.SetLocalPosition({0, 0, 0});
    ShowRevealedLook(true);
    // From a resting scale of 1 the letter grows to 1.3 in 0.15 s, then OnScaleUpComplete takes
    // another 0.15 s to bring it back to 1.
    Tween::ScaleTo(label, originLetterScale * 1.3f, 0.15f)
        .OnComplete(*this, &Cell::OnScaleUpComplete);
}

void Cell::OnScaleUpComplete() {
    if (letterText) Tween::ScaleTo(letterText->node(), originLetterScale, 0.15f);
}

void Cell::ShowHint() {
    // A second hint on the same cell does nothing, so the stored scale can't be overwritten in
    // mid-bounce.
    if (isShown) return;
    isShown = true;
    if (letterText) originLetterScale = letterText->node().localScale();
    ShowText();
    OnMoveToComplete_hint();
}

void Cell::OnMoveToComplete_hint() {
    Pop();
}

void Cell::HintClick_Handler() {
    hintClicked = true;
    if (!isShown && Qmark) Qmark->SetActive(true);
}

void Cell::TestFunction() {
    // A tap counts only in picking mode and on a letter still hidden.
    if (!hintClicked || isShown) return;
    if (picks && row) picks->HintClick_Madrik(*row, *this);
    if (Qmark) Qmark->SetActive(false);
    // Ends the mode for the other cells too, so one hint event yields one pick.
    if (picks) picks->DeactivateQmarks();
}

void Cell::DisableQmark() {
    hintClicked = false;
    if (Qmark) Qmark->SetActive(false);
}

std::vector<Cell*> Cell::DisableEveryQmark(engine::Node& from) {
    std::vector<engine::Node*> tops;
    if (engine::Scene* scene = from.scene()) {
        for (const auto& root : scene->roots()) tops.push_back(root.get());
    } else {
        engine::Node* top = &from;
        while (top->parent()) top = top->parent();
        tops.push_back(top);
    }
    // Cells are gathered first and changed afterwards, and the same list is what the caller gets
    // back.
    std::vector<Cell*> cells;
    for (engine::Node* top : tops)
        for (Cell* cell : top->GetComponentsInChildren<Cell>(true)) cells.push_back(cell);
    for (Cell* cell : cells) cell->DisableQmark();
    return cells;
}
