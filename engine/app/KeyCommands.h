#pragma once

namespace engine {

class ScriptDriver;

// The keyboard commands: "key NAME" (back, enter, backspace, space, 1-9) and "type TEXT".
void RegisterKeyCommands(ScriptDriver& driver);

}  // namespace engine
