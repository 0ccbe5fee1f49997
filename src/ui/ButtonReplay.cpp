/*
 * Reloads the current scene through SceneRequests, either at once or from the yes answer of a
 * stacked dialog.
 */
#include "ui/ButtonReplay.h"

#include "ui/DialogController.h"
#include "ui/SceneRequests.h"

void ButtonReplay::OnButtonClick() {
    MyButton::OnButtonClick();
    if (showConfirmDialog && DialogController::instance) {
        // Copied by value, so the stored callback needs nothing from this button.
        const bool fader = useScreenFader;
        DialogController::instance->ShowYesNoDialog(
            std::string(kTitle), std::string(kConfirmText),
            [fader] { SceneRequests::Reload(fader); }, nullptr, DialogShow::STACK);
        return;
    }
    Replay();
}

void ButtonReplay::Replay() {
    SceneRequests::Reload(useScreenFader);
}
