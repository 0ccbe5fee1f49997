#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class ScriptDriver;
}

// Driver commands over the preference store, so scripts can inspect and set up a player's state:
//   prefs                                every stored key with its raw stored value
//   pref KEY                             the deciphered text of an enciphered key
//   pref-set KEY int|string|plain VALUE  writes enciphered (int, string) or as a plain integer
class PrefsCommands {
  public:
    // Bad arguments throw BadInput; the driver reports them as errors.
    struct BadInput : std::invalid_argument {
        using std::invalid_argument::invalid_argument;
    };

    static nlohmann::json List(const std::vector<std::string>& args);
    // An error object when the key is absent or does not decipher.
    static nlohmann::json Show(const std::vector<std::string>& args);
    static nlohmann::json Set(const std::vector<std::string>& args);
};

void RegisterPrefsCommands(engine::ScriptDriver& driver);
