#pragma once

namespace engine {
class SceneManager;
}  // namespace engine

struct GameSession;

// Every scene of the game, by build index and name, built on the session (which outlives them).
void RegisterGameScenes(engine::SceneManager& scenes, GameSession& session);
