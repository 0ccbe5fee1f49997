/*
 * Lets a script list, read and write the stored preferences. The handlers take plain argument
 * lists and throw BadInput, so they don't depend on the driver; RegisterPrefsCommands wraps each
 * one and turns that exception into a DriverError. List and the plain kind use the store directly,
 * while the other reads and writes go through CPlayerPrefs.
 */
#include "driver/PrefsCommands.h"

#include <charconv>

#include "common/CPlayerPrefs.h"
#include "engine/app/ScriptDriver.h"
#include "engine/platform/PreferenceStore.h"

namespace {

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}

int ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Accepts a whole decimal number only: "12a" and "1 2" stop before the end, and a value too
    // large for int sets ec. A leading plus sign or space fails too.
    if (ec != std::errc() || ptr != end || text.empty())
        throw PrefsCommands::BadInput("not an integer: " + text);
    return value;
}

}  // namespace

nlohmann::json PrefsCommands::List(const std::vector<std::string>& args) {
    if (!args.empty()) throw BadInput("usage: prefs");
    nlohmann::json prefs = nlohmann::json::object();
    // Shows the values as stored, without deciphering; pref does that for one key.
    for (const auto& [key, value] : Store().All()) {
        // A value is an int or a string; std::get would throw on any other type, so a new one
        // needs a branch here.
        if (const int* i = std::get_if<int>(&value))
            prefs[key] = *i;
        else
            prefs[key] = std::get<std::string>(value);
    }
    return {{"prefs", std::move(prefs)}};
}

nlohmann::json PrefsCommands::Show(const std::vector<std::string>& args) {
    if (args.size() != 1) throw BadInput("usage: pref KEY");
    const std::string& key = args[0];
    // A missing key and an unreadable value come back as JSON with an error field; only wrong
    // usage throws.
    if (!Store().HasKey(key)) return {{"key", key}, {"error", "no such key"}};
    const auto text = CPlayerPrefs::Decipher(key);
    if (!text) return {{"key", key}, {"error", "does not decipher"}};
    return {{"key", key}, {"value", *text}};
}

nlohmann::json PrefsCommands::Set(const std::vector<std::string>& args) {
    if (args.size() < 3) throw BadInput("usage: pref-set KEY int|string|plain VALUE");
    const std::string& key = args[0];
    const std::string& kind = args[1];
    // A string value may hold spaces: the rest of the line, one space between words.
    std::string rest = args[2];
    for (size_t i = 3; i < args.size(); ++i) rest += " " + args[i];
    nlohmann::json value;
    if (kind == "int") {
        const int v = ParseInt(rest);
        CPlayerPrefs::SetInt(key, v);
        value = v;
    } else if (kind == "plain") {
        // The plain kind bypasses CPlayerPrefs and stores the bare integer under the key as typed.
        const int v = ParseInt(rest);
        Store().SetInt(key, v);
        value = v;
    } else if (kind == "string") {
        CPlayerPrefs::SetString(key, rest);
        value = rest;
    } else {
        throw BadInput("pref-set: the type is int, string or plain, not " + kind);
    }
    // Reached only after a write, since a bad type or number throws earlier and leaves the store
    // untouched.
    Store().Save();
    return {{"key", key}, {"type", kind}, {"value", std::move(value)}};
}

void RegisterPrefsCommands(engine::ScriptDriver& driver) {
    using Handler = nlohmann::json (*)(const std::vector<std::string>&);
    const std::pair<const char*, Handler> commands[] = {
        {"prefs", &PrefsCommands::List},
        {"pref", &PrefsCommands::Show},
        {"pref-set", &PrefsCommands::Set},
    };
    // Not a structured binding: clang, which builds the fuzz targets, cannot capture one yet.
    for (const auto& command : commands) {
        // Copied by value, because the commands array is gone once registration returns while the
        // lambda lives on in the driver.
        const Handler handler = command.second;
        driver.RegisterCommand(command.first, [handler](const std::vector<std::string>& args) {
            try {
                return handler(args);
            } catch (const PrefsCommands::BadInput& e) {
                throw engine::DriverError(e.what());
            }
        });
    }
}
