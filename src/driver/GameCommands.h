#pragma once

namespace engine {
class ScriptDriver;
}  // namespace engine

class GameState;
struct GameSession;

// The game's own script-driver commands (preferences, swipes, state...) and the state sections
// of every subsystem, on the session and the state (both outlive the driver's commands).
void RegisterGameCommands(engine::ScriptDriver& driver, GameSession& session, GameState& state);
