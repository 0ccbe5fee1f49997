#include "game/CampaignEnd.h"

#include "engine/core/Log.h"
#include "game/MainController.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/OkDialog.h"

bool CampaignEnd::Past(int world, int subWorld) {
    return world > 2 || (world == 2 && subWorld > kLastSubWorld);
}

void CampaignEnd::Show() {
    engine::Log::Info("Campaign finished");
    DialogController* dialogs = DialogController::instance;
    auto* notice = dialogs ? dynamic_cast<OkDialog*>(dialogs->GetDialog(DialogType::Ok)) : nullptr;
    if (!notice) {
        MainController::GoHome();
        return;
    }
    Dialog::SetText(notice->title, kTitle);
    Dialog::SetText(notice->message, kMessage);
    // The back key closes it too, and an empty game screen is no place to stay.
    notice->onDialogClosed.AddForever([gone = false](Dialog&) mutable {
        if (gone) return;
        gone = true;
        MainController::GoHome();
    });
    dialogs->ShowDialog(notice, DialogShow::REPLACE_CURRENT);
}
