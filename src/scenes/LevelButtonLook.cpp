/*
 * Styles a level button once, at start, from the state the button reports. If the button has no
 * level yet, the wheel letters are fetched and loaded into it first; then its state picks the
 * colours for plate, text, badge and preview.
 */
#include "scenes/LevelButtonLook.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progress/LevelButton.h"
#include "scenes/ListLook.h"

using ListLook::Mark;

void LevelButtonLook::Start() {
    if (!button) return;
    // A level already on the button is kept. The loaded one carries only the wheel word, and Load
    // runs before the loop below so that its letters are styled too.
    if (!button->gameLevel && letters) {
        if (std::optional<std::u32string> word =
                letters(button->world, button->subWorld, button->level)) {
            GameLevel level;
            level.word = *word;
            button->gameLevel = level;
            button->Load();
        }
    }
    // Any state other than Solved or Current is drawn as Locked.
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
    for (engine::Label* letter : button->letterTexts) {
        if (!letter) continue;
        letter->SetFontSize(kLetterSize);
        engine::EnsureRectTransform(letter->node()).SetSizeDelta({40, 40});
        letter->SetColor(c.text);
    }
}
