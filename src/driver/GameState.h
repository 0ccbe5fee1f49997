#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class ScriptDriver;
}

struct GameSession;

// The driver's "state" answer: one object built from named sections. Each subsystem adds its
// own; a section that yields null is left out.
class GameState {
  public:
    using Section = std::function<nlohmann::json()>;
    // Fields written straight into the top-level object (a controller's mode, address...).
    using Fields = std::function<void(nlohmann::json& out)>;

    // With the built-in sections: scene, balance, level, wheel, preview, grid, dialogs,
    // dictionary, and the controller's fields.
    GameState();

    // Adds or replaces the section under name.
    void AddSection(const std::string& name, Section section);
    void AddFields(const std::string& name, Fields fields);
    nlohmann::json Dump() const;

    // state, and the game screen's level / answer commands, on the session's state and hand
    // level; the session outlives the driver's commands.
    void RegisterCommands(engine::ScriptDriver& driver, GameSession& session);

    static nlohmann::json GridState();
    static nlohmann::json LevelState();

  private:
    std::map<std::string, Section> sections_;
    std::map<std::string, Fields> fields_;
};
