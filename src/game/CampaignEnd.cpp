/*
 * Works out where the campaign ends and shows a closing notice that leads home.
 */
#include "game/CampaignEnd.h"

#include "data/DataService.h"
#include "engine/core/Log.h"
#include "game/MainController.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/OkDialog.h"

int CampaignEnd::LastSubWorld(DataService& db) {
    // The world is passed one higher and the result lowered by one: a last pack of 5 gives 4.
    return db.LastPack(kLastWorld + 1) - 1;
}

bool CampaignEnd::Past(int world, int subWorld, int lastSubWorld) {
    // With lastSubWorld 4, sub-world 4 of the last world is not past the end, but 5 is.
    return world > kLastWorld || (world == kLastWorld && subWorld > lastSubWorld);
}

void CampaignEnd::Show() {
    engine::Log::Info("Campaign finished");
    DialogController* dialogs = DialogController::instance;
    auto* notice = dialogs ? dynamic_cast<OkDialog*>(dialogs->GetDialog(DialogType::Ok)) : nullptr;
    // Without a usable notice the player goes home directly.
    if (!notice) {
        MainController::GoHome();
        return;
    }
    Dialog::SetText(notice->title, kTitle);
    Dialog::SetText(notice->message, kMessage);
    // The back key closes it too, and an empty game screen is no place to stay.
    notice->onDialogClosed.AddForever([gone = false](Dialog&) mutable {
        // A second close event does not go home again.
        if (gone) return;
        gone = true;
        MainController::GoHome();
    });
    dialogs->ShowDialog(notice, DialogShow::REPLACE_CURRENT);
}
