#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/app/DriverLine.h"
#include "engine/core/Component.h"

namespace engine {

class Application;
class Node;
class SceneManager;

// Runs a script of one command per line and answers every command with one JSON object on a
// line of its own: {"cmd": NAME, "ok": true, ...} or {"cmd": NAME, "ok": false, "error": TEXT}.
// Blank lines and lines starting with '#' are skipped. A failed command does not stop the
// script; the exit code tells whether any failed.
class ScriptDriver {
  public:
    using Args = std::vector<std::string>;
    using Handler = std::function<nlohmann::json(const Args& args)>;

    explicit ScriptDriver(Application& app);

    // Adds (or replaces) a command. The handler returns the answer's fields as an object (or
    // null for none); an "error" field, a DriverError or any std::exception marks a failure.
    void RegisterCommand(std::string name, Handler handler);
    bool HasCommand(std::string_view name) const;
    std::vector<std::string> commandNames() const;

    // Fields of a dumped component of a type the engine does not know (the game's, described by
    // the driver's library rather than by the component itself): after the component's own
    // Describe, the describer registered last among those whose type it is adds its fields, so
    // a type registered after its base class has its own.
    template <class T>
    void RegisterDescriber(std::function<void(const T&, nlohmann::json&)> describe) {
        describers_.push_back(
            [describe = std::move(describe)](const Component& c, nlohmann::json& out) {
                const T* component = dynamic_cast<const T*>(&c);
                if (component) describe(*component, out);
                return component != nullptr;
            });
        chosen_.clear();
    }
    // The component's fields as a node dump shows them.
    void Describe(const Component& component, nlohmann::json& out);
    nlohmann::json DumpNode(const Node& node);

    // One line; nullopt for blank and comment lines.
    std::optional<nlohmann::json> Execute(std::string_view line);
    // Every line until the end or "quit"; answers go to out. Returns 0 when every command
    // succeeded, 1 otherwise.
    int Run(std::istream& in, std::ostream& out);

    bool anyFailed() const { return failures_ > 0; }
    int failures() const { return failures_; }
    bool quitRequested() const { return quit_; }

    Application& application() { return app_; }
    SceneManager& scenes();

    // One answer as a line of valid JSON, whatever bytes its texts hold.
    static std::string Dump(const nlohmann::json& answer);
    // Splits a line at blanks.
    static Args Tokenize(std::string_view line);
    // Strict numbers for handlers: a DriverError names the argument otherwise.
    static float ParseFloat(const std::string& text, std::string_view what);
    static long long ParseInt(const std::string& text, std::string_view what);

  private:
    void RegisterBuiltins();

    Application& app_;
    std::map<std::string, Handler, std::less<>> commands_;
    std::vector<std::function<bool(const Component&, nlohmann::json&)>> describers_;
    std::unordered_map<std::type_index, int> chosen_;  // describer of each type seen, -1 none
    int failures_ = 0;
    bool quit_ = false;
};

}  // namespace engine
