/*
 * Opens the Pause dialog in place of the current one, if a controller exists.
 */
#include "ui/ButtonPause.h"

#include "ui/DialogController.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    if (auto* controller = DialogController::instance)
        controller->ShowDialog(controller->GetDialog(DialogType::Pause),
                               DialogShow::REPLACE_CURRENT);
}
