/*
 * Opens the loading screen on a click or key press, then loads the scene after a delay.
 */
#include "ui/ButtonGotoScene.h"

#include "common/PrefCatalog.h"
#include "ui/DialogController.h"
#include "ui/SceneRequests.h"
#include "ui/Timer.h"

namespace C = PrefCatalog;

void ButtonGotoScene::OnButtonClick() {
    MyButton::OnButtonClick();
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::LoadingScreen, DialogShow::STACK);
    // The 0.5 s wait outlasts the loading bar's default 0.4 s, so the bar can fill first.
    Timer::Schedule(*this, kLoadDelay, [this] { LoadLevel(); });
}

void ButtonGotoScene::LoadLevel() {
    // A sceneIndex of 2 loads build index 3.
    SceneRequests::Load(sceneIndex + 1, false);
}

void ButtonGotoScene::Mode(int val) {
    C::SetInt(C::activeWorld, val);
    switch (C::GetInt(C::activeWorld)) {
        case 2:
            C::SetInt(C::UnlockSub, 143);
            break;
        case 1:
            C::SetInt(C::UnlockSub, 17);
            break;
        case 0:
            C::SetInt(C::UnlockSub, 0);
            break;
        // Other groups leave UnlockSub unchanged.
        default:
            break;
    }
    C::SetInt(C::RandomLevels, 0);
    C::SetInt(C::Daily, 0);
}

void ButtonGotoScene::Update() {
    if (useKeyCode && SceneKeys::PressedForScene(keyCode)) OnButtonClick();
}
