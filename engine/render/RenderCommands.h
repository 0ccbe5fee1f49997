#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Backend;

// Script driver commands of the presentation layer, as plain handlers (the application
// registers them): "screenshot FILE" and "shape TEXT [plain] [hindu]". Bad arguments throw
// std::invalid_argument.
class RenderCommands {
  public:
    using Args = std::vector<std::string>;
    static nlohmann::json Screenshot(Backend& backend, const Args& args);
    // TEXT may span several arguments (joined by single spaces); trailing "plain" drops the
    // vowel marks, "hindu" writes Arabic-Indic digits.
    static nlohmann::json Shape(const Args& args);
};

}  // namespace engine
