/*
 * Reads keys for scene changes and holds them back while a dialog shows.
 */
#include "ui/KeyCode.h"

#include "engine/input/Input.h"
#include "ui/DialogController.h"

bool SceneKeys::GetKeyDown(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return engine::Input::Main().GetBackDown();
    }
    return false;
}

bool SceneKeys::PressedForScene(KeyCode key) {
    if (!GetKeyDown(key)) return false;
    // With no controller, nothing holds the key back.
    return !(DialogController::instance && DialogController::instance->IsDialogShowing());
}
