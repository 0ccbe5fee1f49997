/*
 * Handles the pause dialog's buttons. Quit requests its scene through the fader before closing,
 * while the how-to-play handler leaves closing to REPLACE_CURRENT and so makes no Close call.
 */
#include "ui/PauseDialog.h"

#include "ui/DialogController.h"
#include "ui/SceneRequests.h"

void PauseDialog::Start() {
    Dialog::Start();
}

void PauseDialog::OnContinueClick() {
    PlayButton();
    Close();
}

void PauseDialog::OnQuitClick() {
    SceneRequests::Load(kQuitSceneIndex, true);
    PlayButton();
    Close();
}

void PauseDialog::OnShareClick() {
    PlayButton();
    Close();
}

void PauseDialog::OnHowToPlayClick() {
    PlayButton();
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::HowtoPlay, DialogShow::REPLACE_CURRENT);
}
