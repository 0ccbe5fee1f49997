#pragma once

namespace engine {
class SceneManager;
class ScriptDriver;
}  // namespace engine

struct GameSession;

// Every scene of the game, by build index and name, built on the session (which outlives them).
void RegisterGameScenes(engine::SceneManager& scenes, GameSession& session);
// The game's own script-driver commands (preferences, swipes, state...) and the state sections
// of every subsystem, on the session.
void RegisterGameCommands(engine::ScriptDriver& driver, GameSession& session);
