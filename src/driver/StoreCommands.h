#pragma once

namespace engine {
class ScriptDriver;
}  // namespace engine

// "store": the simulated store's state; "store confirm|cancel", "store outcome success|failure".
void RegisterStoreCommands(engine::ScriptDriver& driver);
