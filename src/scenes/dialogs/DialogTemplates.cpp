/*
 * Fills the controller's table of dialog builders. Each entry is a plain function pointer that
 * builds its dialog under a given parent, so registering creates no nodes.
 */
#include "scenes/dialogs/DialogTemplates.h"

#include "ui/DialogController.h"

void RegisterDialogTemplates(DialogController& controller) {
    auto put = [&controller](DialogType type, engine::Node& (*build)(engine::Node&)) {
        // The enum value is the array index, so baseDialogs needs a slot for every type registered
        // here; a repeated type replaces the earlier builder.
        controller.baseDialogs[static_cast<std::size_t>(type)] = build;
    };
    put(DialogType::Pause, BuildPauseDialog);
    put(DialogType::Settings, BuildSettingsDialog);
    put(DialogType::Shop, BuildShopDialog);
    put(DialogType::removeAdsDialog, BuildRemoveAdsDialog);
    put(DialogType::HowtoPlay, BuildHowtoPlayDialog);
    put(DialogType::LoadingScreen, BuildLoadingScreen);
    put(DialogType::YesNo, BuildYesNoDialog);
    put(DialogType::Ok, BuildOkDialog);
    put(DialogType::QuitGame, BuildQuitGameDialog);
    put(DialogType::RateUsScreen, BuildRateUsScreen);
    put(DialogType::About, BuildAboutDialog);
    put(DialogType::PlayBtnDialog, BuildPlayBtnDialog);
}
