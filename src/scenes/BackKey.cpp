/*
 * Checks for a back press each frame and clicks the assigned button; without a button it does
 * nothing.
 */
#include "scenes/BackKey.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/DialogController.h"

void BackKey::Update() {
    if (!button || !engine::Input::Main().GetBackDown()) return;
    if (DialogController::instance && DialogController::instance->IsDialogShowing()) return;
    button->Click();
}
