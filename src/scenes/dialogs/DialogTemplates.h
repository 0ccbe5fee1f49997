#pragma once

namespace engine {
class Node;
}

class DialogController;

// The dialog templates of this layer, each building its dialog under parent.
engine::Node& BuildPauseDialog(engine::Node& parent);
engine::Node& BuildSettingsDialog(engine::Node& parent);
engine::Node& BuildShopDialog(engine::Node& parent);
engine::Node& BuildRemoveAdsDialog(engine::Node& parent);
engine::Node& BuildHowtoPlayDialog(engine::Node& parent);
engine::Node& BuildLoadingScreen(engine::Node& parent);
engine::Node& BuildYesNoDialog(engine::Node& parent);
engine::Node& BuildOkDialog(engine::Node& parent);
engine::Node& BuildQuitGameDialog(engine::Node& parent);
engine::Node& BuildRateUsScreen(engine::Node& parent);
engine::Node& BuildAboutDialog(engine::Node& parent);
engine::Node& BuildPlayBtnDialog(engine::Node& parent);

// Puts every template above at its DialogType index.
void RegisterDialogTemplates(DialogController& controller);
