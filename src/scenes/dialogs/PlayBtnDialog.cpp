#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progress/FirstSceneController.h"
#include "scenes/dialogs/DialogKit.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "ui/Dialog.h"

using namespace DialogKit;

// The home screen's offer to go on from the furthest level, or to pick a group.
engine::Node& BuildPlayBtnDialog(engine::Node& parent) {
    Frame f = Make<Dialog>(parent, "PlayBtnDialog", {600, 460}, "متابعة اللعب");
    auto* d = f.root->GetComponent<Dialog>();
    d->onContinue = [] {
        if (FirstSceneController::instance) FirstSceneController::instance->YesBtn();
    };
    d->onPickGroup = [] {
        if (FirstSceneController::instance) FirstSceneController::instance->GotoMode();
    };
    d->message =
        &Text(*f.panel, "Message", "هل تريد المتابعة من حيث توقفت؟", {0, 50}, {540, 140}, 34, Ink)
             .node();
    engine::Button& yes =
        MakeButton(*f.panel, "Yes", "متابعة", {140, -140}, {260, 92}, Accent, Ink, [d] {
            d->PlayButton();
            // Closed first: the loading screen the answer opens must not stack on this dialog.
            d->Close();
            d->yesBtnFirstScreen();
        });
    engine::Button& levels =
        MakeButton(*f.panel, "Levels", "قائمة المستويات", {-140, -140}, {260, 92}, Teal, Card, [d] {
            d->PlayButton();
            d->Close();
            if (FirstSceneController::instance) FirstSceneController::instance->OpenLevelList();
        });
    // A pair reads as one row: both captions in the size the longer one fits.
    auto* a = yes.node().Find("Label")->GetComponent<engine::Label>();
    auto* b = levels.node().Find("Label")->GetComponent<engine::Label>();
    a->SetFontSize(std::min(a->fontSize(), b->fontSize()));
    return *f.root;
}
