#include "game/WinDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common/AdvertService.h"
#include "common/GroupProgress.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/AdsManager.h"
#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Label.h"
#include "game/MainController.h"
#include "ui/CUtils.h"
#include "ui/DialogController.h"

namespace C = PrefCatalog;

void WinDialog::Start() {
    Dialog::Start();
    // The win displays are switched on by the controller rather than shown by the dialog
    // controller, so they have no show animation: they count as showing from the start.
    Show();
    if (!isShowing) {
        isShowing = true;
        onDialogOpened.Raise(*this);
    }
    if (Level_name && MainController::instance && MainController::instance->levelNameText) {
        Level_name->SetText(MainController::instance->levelNameText->text());
        // A random level has no number to show: no empty pill.
        if (engine::Node* pill = Level_name->node().parent())
            if (pill != &node()) pill->SetActive(!Level_name->text().empty());
    }
    if (nextCaption && DayDone())
        nextCaption->SetText(engine::ArabicShaper::shape(kDayDoneCaption, false, false));
    // The game screen settles a win as it is found; a dialog shown without one unlocks here.
    if (!unlockDone && C::GetInt(C::RandomLevels) != 1 && C::GetInt(C::Daily) != 1) CheckUnlock();
    if (engine::Scene* scene = node().scene())
        if (engine::Node* canvas = scene->Find(canvasName); canvas && canvas != &node()) {
            if (node().parent() != canvas) node().SetParent(*canvas);
            node().SetAsLastSibling();
        }
}

// The back key leaves a won level the way its level-list button does; the dialog system's
// plain close would leave the player on a finished grid with nothing to do. A dialog over the win
// (the rating prompt, a pause opened just before the win) takes the key itself: it closes, the
// win stays. Such a dialog may close on the press before this runs, so the last frame counts too.
void WinDialog::Update() {
    const bool dialogUp = DialogUp() || dialogUpAtFrameEnd_;
    if (!isShowing || !engine::Input::Main().GetBackDown() || dialogUp) return;
    GotolevelSeleciton();
}

void WinDialog::LateUpdate() {
    dialogUpAtFrameEnd_ = DialogUp();
}

bool WinDialog::DayDone() {
    const int challenge = C::GetInt(C::DL_available);
    return C::GetInt(C::Daily) == 1 && (challenge < 3 || challenge > 7);
}

bool WinDialog::DialogUp() {
    return DialogController::instance && DialogController::instance->IsDialogShowing();
}

void WinDialog::Close() {
    if (!isShowing) return;
    isShowing = false;
    node().SetActive(false);
    onDialogClosed.Raise(*this);
}

int WinDialog::HighestLevel(int world, int pack) const {
    if (highestLevel) return highestLevel(world, pack);
    if (!MainController::instance) return 0;
    return MainController::instance->get_HI_level_value(world, pack);
}

void WinDialog::CheckUnlock() {
    if (unlockDone) return;
    unlockDone = true;
    const int world = Prefs::currentWorld();
    current_highest_level = HighestLevel(world + 1, Prefs::currentSubWorld() + 1);
    subWorld = Prefs::currentSubWorld();
    level = Prefs::currentLevel();
    GroupProgress::Win win{world, subWorld, level};
    win.atFrontier = GroupProgress::FurthestLevel(world) == level;

    if (Prefs::unlockedLevel() < level + 1) Prefs::unlockedLevel(level + 1);
    // Level numbers run on across packs and groups: the next pack starts at level + 1 too.
    Prefs::currentLevel(level + 1);
    engine::Log::Info("current level is: " + std::to_string(level) +
                      ", highest Level: " + std::to_string(current_highest_level));

    bool enteredGroup = false;
    if (level == current_highest_level) {
        isLastLevel = true;
        Prefs::currentSubWorld(subWorld + 1);
        CurrencyController::CreditBalance(kPackBonus);
        const bool endOfWorld0 = subWorld == kLastSubWorldOfWorld0 && world == 0;
        const bool endOfWorld1 = subWorld == kLastSubWorldOfWorld1 && world == 1;
        if (endOfWorld0 || endOfWorld1) {
            Prefs::currentWorld(endOfWorld0 ? 1 : 2);
            // The group entered, also when a later group was chosen and an earlier one replayed
            // (a plain raise would then leave the three groups that exist).
            C::SetInt(C::activeWorld, Prefs::currentWorld());
            enteredGroup = true;
        }
    }

    // Only the end of the furthest pack moves the unlocked address on.
    if (isLastLevel && Prefs::unlockedLevel() == Prefs::currentLevel()) {
        Prefs::unlockedWorld(Prefs::currentWorld());
        Prefs::unlockedLevel(Prefs::currentLevel());
        Prefs::unlockedSubWorld(Prefs::currentSubWorld());
        // The group left has no record any more: a continue before the new group's first
        // word takes the new group, not the one whose record was written last.
        if (enteredGroup) C::SetInt(C::LastTimeActiveWorld, Prefs::currentWorld());
    }
    win.packEnd = isLastLevel;
    win.nextWorld = Prefs::currentWorld();
    win.nextSubWorld = Prefs::currentSubWorld();
    win.nextLevel = Prefs::currentLevel();
    GroupProgress::RecordWin(win);
}

bool WinDialog::NewPlayer() {
    return InterstitialHeldBack(C::GetInt(C::levels_won));
}

void WinDialog::ShowInterstitial() {
    // A full-screen advert after a new player's first levels drives players away.
    if (NewPlayer()) {
        engine::Log::Info("Interstitial held back for a new player");
        return;
    }
    if (showAD) {
        showAD();
        return;
    }
    if (AdsManager::instance) {
        AdsManager::instance->showAD();
        return;
    }
    DialogController::Adverts().showAD();
}

void WinDialog::NextClick() {
    ShowInterstitial();
    Close();
    PlayButton();
    if (DayDone()) {
        // All five challenges are done: home, on its main page.
        CUtils::LoadScene(kHomeSceneIndex, true);
        C::SetInt(C::DailyMenu, 0);
        C::SetInt(C::ShowMode, 0);
        C::SetInt(C::ShowRandom, 0);
        return;
    }
    CUtils::ReloadScene(false);
}

void WinDialog::GotolevelSeleciton() {
    Close();
    PlayButton();
    CUtils::LoadScene(kLevelListSceneIndex, true);
}
