#pragma once

#include <functional>

namespace engine {
class ScriptDriver;
}

// dialog show TYPE [OPTION] | dialog close [TYPE] | dialog list | dialog press BUTTON |
// dialog ask [TITLE |] MESSAGE | dialog notice [TITLE |] MESSAGE
// TYPE and OPTION by name or number. Every answer lists the open dialogs, bottom first.
// ensureServices, called before each command, makes the shared services when they are missing
// (may be empty).
void RegisterDialogCommands(engine::ScriptDriver& driver, std::function<void()> ensureServices);
