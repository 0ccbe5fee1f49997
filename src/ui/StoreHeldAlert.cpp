/*
 * Tells the player by a stacked dialog; the notice is claimed only once a dialog controller
 * exists, so a screen without one does not use it up.
 */
#include "ui/StoreHeldAlert.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "ui/DialogController.h"

void StoreHeldAlert::ShowOnce() {
    DialogController* dialogs = DialogController::instance;
    if (!dialogs) return;  // a later screen tells
    if (!engine::PreferenceStore::Instance().ClaimHeldNotice()) return;
    engine::Log::Warning("Another copy of the game holds the preference file: the player is told");
    dialogs->ShowOkDialog(kTitle, kMessage, nullptr, DialogShow::STACK);
}
