#pragma once

namespace engine {
class SceneManager;
class ScriptDriver;
}  // namespace engine

// Every scene of the game, by build index and name.
void RegisterGameScenes(engine::SceneManager& scenes);
// The game's own script-driver commands (preferences, swipes, state...).
void RegisterGameCommands(engine::ScriptDriver& driver);
