/*
 * Gives a level button its final look in one pass of Start. It asks for the wheel letters when the
 * button has no level yet, turns the button's state into a mark, and colours plate, text, badge
 * and preview disc from that mark. The letters are then resized and moved to the ring that
 * PreviewRing works out from their count and the disc's width.
 */
#include "scenes/LevelButtonLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progress/LevelButton.h"
#include "scenes/ListLook.h"

using ListLook::Mark;

LevelButtonLook::Ring LevelButtonLook::PreviewRing(int count, float discDiameter) {
    constexpr float kPi = 3.14159265f;
    const float disc = discDiameter / 2;
    // With a disc of 110 the ring is 31.9 and the rim allows 32.6. Eight letters leave 24.4
    // between neighbours, so they get size 24; three leave 55, so the cap of 28 decides.
    const float radius = disc * 0.58f;
    // A letter's square, turned as it may be, fits between the ring and the rim...
    float size = (disc - radius) * std::sqrt(2.0f);
    // ...and beside the next letter on the ring.
    if (count > 1) size = std::min(size, 2 * radius * std::sin(kPi / static_cast<float>(count)));
    return {radius, std::min(kLetterSize, static_cast<int>(size))};
}

void LevelButtonLook::Start() {
    if (!button) return;
    // A level the button already has is kept; without stored letters Load is not called here.
    if (!button->gameLevel && letters) {
        if (std::optional<std::u32string> word =
                letters(button->world, button->subWorld, button->level)) {
            GameLevel level;
            level.word = *word;
            button->gameLevel = level;
            button->Load();
        }
    }
    const Mark mark = button->state() == LevelButton::State::Solved    ? Mark::Solved
                      : button->state() == LevelButton::State::Current ? Mark::Current
                                                                       : Mark::Locked;
    const ListLook::Colors c = ListLook::ColorsOf(mark);
    if (button->background) button->background->SetColor(c.plate);
    if (button->levelText) button->levelText->SetColor(c.text);
    if (badge) ListLook::ShowMark(*badge, mark);
    if (previewDisc)
        if (auto* disc = previewDisc->GetComponent<engine::Image>())
            disc->SetColor(c.text.WithAlpha(0.1f));
    const auto* discRect =
        previewDisc ? previewDisc->GetComponent<engine::RectTransform>() : nullptr;
    const Ring ring = PreviewRing(static_cast<int>(button->letterTexts.size()),
                                  discRect ? discRect->size().x : 2 * LevelButton::RADIUS);
    for (engine::Label* letter : button->letterTexts) {
        if (!letter) continue;
        letter->SetFontSize(ring.letterSize);
        engine::Node& n = letter->node();
        engine::EnsureRectTransform(n).SetSizeDelta({40, 40});
        // Scales the place the letter already has, which keeps its angle; a second pass would
        // shrink the ring again.
        n.SetLocalPosition(n.localPosition() * (ring.radius / LevelButton::RADIUS));
        letter->SetColor(c.text);
    }
}
