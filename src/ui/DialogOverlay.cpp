/*
 * Switches the dimmer image on when the controller raises onDialogsOpened, and off on
 * onDialogsClosed or after a scene load. The two controller subscriptions last until destruction,
 * while the scene one follows enabling and disabling. Only the image is toggled, not the node, so
 * hiding the dimmer does not stop it listening.
 */
#include "ui/DialogOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "ui/DialogController.h"

void DialogOverlay::Awake() {
    if (!overlay) overlay = node().GetComponent<engine::Image>();
    // Made together with its controller: listen at once, so a dialog shown in this very
    // frame is not missed.
    if (DialogController::instance) Listen();
}

void DialogOverlay::Start() {
    // Awake has already subscribed if the controller existed by then; otherwise this is the second
    // attempt, and a missing controller is logged.
    if (opened_.active()) return;
    Listen();
}

void DialogOverlay::Listen() {
    if (!DialogController::instance) {
        engine::Log::Warning("Dialog overlay without a dialog controller");
        return;
    }
    opened_ = DialogController::instance->onDialogsOpened.Add([this] { ShowOverlay(); });
    closed_ = DialogController::instance->onDialogsClosed.Add([this] { HideOverlay(); });
}

void DialogOverlay::OnEnable() {
    if (engine::SceneManager::instance)
        sceneLoaded_ =
            engine::SceneManager::instance->sceneLoaded.Add([this](int) { HideOverlay(); });
}

void DialogOverlay::OnDisable() {
    sceneLoaded_.Reset();
}

void DialogOverlay::OnDestroy() {
    opened_.Reset();
    closed_.Reset();
}

void DialogOverlay::ShowOverlay() {
    if (overlay) overlay->SetEnabled(true);
}

void DialogOverlay::HideOverlay() {
    if (overlay) overlay->SetEnabled(false);
}
