/*
 * Opens the settings dialog in place of the current one, loads a scene for play, or asks the
 * application to quit. Without a dialog controller settings shows nothing, yet the click sound
 * still plays.
 */
#include "progress/HomeController.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "ui/DialogController.h"
#include "ui/SceneRequests.h"
#include "ui/Sound.h"

void HomeController::OnClick(int index) {
    if (index == SETTINGS) {
        if (DialogController::instance)
            DialogController::instance->ShowDialog(DialogType::Settings,
                                                   DialogShow::REPLACE_CURRENT);
    } else if (index == PLAY) {
        SceneRequests::Load(1, false);
    }
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void HomeController::QuitBtn() {
    engine::Log::Info("Quit");
    if (engine::Application::instance) engine::Application::instance->RequestQuit();
}
