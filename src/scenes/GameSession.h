#pragma once

#include <optional>

#include "data/GameLevel.h"
#include "data/LevelDatabase.h"

// What one run of the game keeps from scene to scene: the level database and a level given by
// hand. Made before the application (it outlives every scene) and handed by the scene builders
// and the driver's commands to what needs it.
struct GameSession {
    LevelDatabase database;
    // A level given by hand (driver, screenshots, benchmarks): the next game screen plays it
    // instead of asking the level database, and no controller is made.
    std::optional<GameLevel> handLevel;
};
