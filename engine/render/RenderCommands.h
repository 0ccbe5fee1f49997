#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Script driver commands of the presentation layer, as plain handlers (the application
// registers them): "shape TEXT [plain] [hindu]". Bad arguments throw std::invalid_argument.
class RenderCommands {
  public:
    using Args = std::vector<std::string>;
    // TEXT may span several arguments (joined by single spaces); trailing "plain" drops the
    // vowel marks, "hindu" writes Arabic-Indic digits.
    static nlohmann::json Shape(const Args& args);
};

}  // namespace engine
