#include <algorithm>

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "game/LineWord.h"
#include "game/WordRegion.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"

namespace {

// True (and the shop is asked for) when the balance cannot pay the hint.
bool ShortOfRubies(int cost) {
    if (CurrencyController::GetBalance() >= cost) return false;
    engine::Log::Info("Not enough rubies for a hint: " + std::to_string(cost));
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
    return true;
}

void CountHint() {
    Prefs::AddToNumHint(Prefs::currentWorld(), Prefs::currentSubWorld(), Prefs::currentLevel());
}

void PlayButtonSound() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

}  // namespace

void WordRegion::HintClick() {
    if (!ShortOfRubies(hintCost)) {
        // The price and the letter it bought reach the disk in one flush.
        CPlayerPrefs::Batch flush;
        auto row =
            std::find_if(lines.begin(), lines.end(), [](const LineWord* r) { return !r->isShown; });
        if (row != lines.end()) {
            Answer = (*row)->answer;
            (*row)->ShowHint();
            NoteHinted(**row);
            updateValues();
            CurrencyController::DebitBalance(hintCost);
            // Counted first: a winning hint moves the stored address on to the next level.
            CountHint();
            CheckGameComplete();
        }
    }
    PlayButtonSound();
}

void WordRegion::PickedLetterHint(LineWord& row, Cell& cell) {
    if (!ShortOfRubies(hintCost)) {
        CPlayerPrefs::Batch flush;
        Answer = row.answer;
        row.ShowHint_Madrik(cell);
        NoteHinted(row);
        updateValues();
        CurrencyController::DebitBalance(hintCost);
        PrefCatalog::SetInt(PrefCatalog::LevelAchievements,
                            PrefCatalog::GetInt(PrefCatalog::LevelAchievements) - 1);
        RefreshLabels();
        CountHint();
        CheckGameComplete();
    }
    PlayButtonSound();
}
