#include "game/PickModeBanner.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "ui/DialogController.h"

void PickModeBanner::Update() {
    if (!banner) return;
    // The back key leaves the mode first, as it closes a panel; a dialog over the grid takes
    // the press itself. The banner's EscapReceiveMsg keeps the pause dialog shut on that press.
    const bool dialogUp =
        DialogController::instance && DialogController::instance->IsDialogShowing();
    if (shown_ && cancel && !dialogUp && engine::Input::Main().GetBackDown()) cancel();
    const bool show = modeOn && modeOn() && !(previewOn && previewOn());
    if (banner->activeSelf() != show) banner->SetActive(show);
    shown_ = show;
}
