#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class ScriptDriver;
}

// The driver's "state" answer: one object built from named sections. Each subsystem adds its
// own; a section that yields null is left out.
class GameState {
  public:
    using Section = std::function<nlohmann::json()>;
    // Fields written straight into the top-level object (a controller's mode, address...).
    using Fields = std::function<void(nlohmann::json& out)>;

    // Adds or replaces the section under name.
    static void AddSection(const std::string& name, Section section);
    static void AddFields(const std::string& name, Fields fields);
    static nlohmann::json Dump();

    // state, and the game screen's level / answer commands.
    static void RegisterCommands(engine::ScriptDriver& driver);

    // The built-in sections: scene, balance, level, wheel, preview, grid, dialogs, and the
    // controller's fields.
    static nlohmann::json GridState();
    static nlohmann::json LevelState();
};
