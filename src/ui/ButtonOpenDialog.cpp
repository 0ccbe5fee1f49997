/*
 * Each click builds a fresh dialog; without a controller only the base handler runs.
 */
#include "ui/ButtonOpenDialog.h"

#include "ui/DialogController.h"

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    if (auto* controller = DialogController::instance)
        controller->ShowDialog(controller->GetDialog(dialogType), dialogShow);
}
