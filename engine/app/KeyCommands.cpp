/*
 * Lets a script type on a keyboard: each command injects its input and then steps the application,
 * so the answer comes after a frame has run. Keys and text go through the backend with the
 * application's event sink, while "back" goes straight to the input.
 */
#include "engine/app/KeyCommands.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/platform/Utf8.h"

namespace engine {
namespace {

// Digits map by offset, so the nine digit enumerators must be consecutive: "3" gives Digit1 + 2.
// "0" and unknown names give nullopt.
std::optional<Key> KeyNamed(const std::string& name) {
    if (name == "enter") return Key::Enter;
    if (name == "backspace") return Key::Backspace;
    if (name == "space") return Key::Space;
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (name[0] - '1'));
    return std::nullopt;
}

}  // namespace

void RegisterKeyCommands(ScriptDriver& driver) {
    Application& app = driver.application();
    driver.RegisterCommand("key", [&app](const ScriptDriver::Args& a) {
        if (a.size() != 1) throw DriverError("usage: key back|enter|backspace|space|1-9");
        if (a[0] == "back") {
            app.input().InjectBack();
        } else if (auto key = KeyNamed(a[0])) {
            app.backend().InjectKey(app.events(), *key);
        } else {
            throw DriverError("unknown key " + a[0]);
        }
        app.Step();
        return nlohmann::json{{"key", a[0]}};
    });
    // One character a frame, as a typist: a digit or a space is its key and its text, as a
    // keyboard sends both.
    driver.RegisterCommand("type", [&app](const ScriptDriver::Args& a) {
        if (a.empty()) throw DriverError("usage: type TEXT");
        std::string text = a[0];
        // The line was split at blanks, so its words are joined again with single spaces.
        for (std::size_t i = 1; i < a.size(); ++i) text += " " + a[i];
        const std::u32string chars = Utf8::Decode(text);
        for (const char32_t c : chars) {
            const std::string one = Utf8::Encode(std::u32string(1, c));
            // KeyNamed knows the space only by its word, so it is matched here; of single
            // characters, just 1 to 9 have a key there.
            if (auto key = c == U' ' ? std::optional<Key>(Key::Space) : KeyNamed(one))
                app.backend().InjectKey(app.events(), *key);
            app.backend().InjectText(app.events(), one);
            app.Step();
        }
        return nlohmann::json{{"text", text}, {"frames", chars.size()}};
    });
}

}  // namespace engine
