#pragma once

#include <functional>

namespace engine {
class ScriptDriver;
}

// dialog show TYPE [OPTION] | dialog close [TYPE] | dialog list | dialog press TYPE BUTTON
// TYPE and OPTION by name or number. Every answer lists the open dialogs, bottom first.
// ensureServices makes the dialog controller when none exists yet (may be empty).
void RegisterDialogCommands(engine::ScriptDriver& driver, std::function<void()> ensureServices);
