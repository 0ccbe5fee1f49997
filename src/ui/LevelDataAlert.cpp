/*
 * Reports unusable level data, then shows a dialog or, with no controller, goes home directly.
 * GoHome serves both paths, as the dialog's callback and as the fallback.
 */
#include "ui/LevelDataAlert.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "ui/DialogController.h"

namespace {

void GoHome() {
    // Resolving the name first means no load is requested when "Home" is unknown.
    if (engine::SceneManager* scenes = engine::SceneManager::instance)
        if (scenes->ResolveScene("Home")) scenes->LoadScene("Home");
}

}  // namespace

void LevelDataAlert::Show(const std::string& reason) {
    const std::string line = "Level data unusable: " + reason;
    if (engine::Application::instance)
        engine::Application::instance->ReportFault(line);
    else
        engine::Log::Error(line);
    DialogController* dialogs = DialogController::instance;
    if (!dialogs) {
        GoHome();
        return;
    }
    dialogs->ShowOkDialog(kTitle, kMessage, GoHome, DialogShow::REPLACE_CURRENT);
}
