/*
 * Sets the yes callback to request an application quit, once the base class has started.
 */
#include "ui/QuitGameDialog.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { Quit(); };
}

void QuitGameDialog::Quit() {
    engine::Log::Info("Quit requested");
    if (engine::Application::instance) engine::Application::instance->RequestQuit();
}
