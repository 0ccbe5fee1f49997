#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class ScriptDriver;
}  // namespace engine

class Dialog;
class DialogController;
class ScreenFader;
class WinDialog;

// The driver's JSON of the game's components, registered with the driver per component type
// (ScriptDriver::RegisterDescriber): what a node dump shows of each besides its type name.
void RegisterDescribers(engine::ScriptDriver& driver);

// The same fields, for the state sections that show these components.
void DescribeDialog(const Dialog& dialog, nlohmann::json& out);
void DescribeWinDialog(const WinDialog& dialog, nlohmann::json& out);
void DescribeDialogs(const DialogController& dialogs, nlohmann::json& out);
void DescribeFader(const ScreenFader& fader, nlohmann::json& out);
