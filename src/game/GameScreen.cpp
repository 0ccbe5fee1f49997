/*
 * Loads a preset level into the wheel and grid at start and mirrors the balance and the grid's
 * hint text in labels; a null pointer skips its part.
 */
#include "game/GameScreen.h"

#include "economy/CurrencyBallance.h"
#include "economy/CurrencyController.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "game/WordRegion.h"
#include "input/Pan.h"

void GameScreen::RefreshBalance() {
    // The label follows the balance's changes itself; this catches values set without one.
    if (!balanceText) return;
    if (auto* label = balanceText->node().GetComponent<CurrencyBallance>())
        label->UpdateBalance();
    else
        balanceText->SetText(std::to_string(CurrencyController::GetBalance()));
}

void GameScreen::Start() {
    RefreshBalance();
    // The balance is refreshed before this check, so it shows even without a level.
    if (!handLevel) return;
    if (wheel) wheel->Load(*handLevel);
    if (grid) grid->Load(*handLevel);
    if (levelNumber) levelNumber->SetText("1");
}

void GameScreen::Update() {
    // Polled each update, but the label is set only when the texts differ.
    if (pickBadge && grid && grid->HintText && pickBadge->text() != grid->HintText->text())
        pickBadge->SetText(grid->HintText->text());
}
