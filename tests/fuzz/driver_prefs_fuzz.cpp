// Fuzzes the driver's preference commands (prefs, pref KEY, pref-set KEY TYPE VALUE) with any
// lines a script may hold: each is tokenized as the driver does and handed to its handler, which
// answers or refuses with a clear error; every answer is one line of valid JSON, and the store
// stays readable through every layer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/CPlayerPrefs.h"
#include "common/CryptoPlayerPrefsX.h"
#include "driver/PrefsCommands.h"
#include "engine/app/DriverLine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void Line(std::string_view line) {
    auto words = engine::DriverLine::Tokenize(line);
    if (words.empty()) return;
    const std::string cmd = words.front();
    words.erase(words.begin());
    nlohmann::json answer;
    try {
        if (cmd == "prefs")
            answer = PrefsCommands::List(words);
        else if (cmd == "pref")
            answer = PrefsCommands::Show(words);
        else
            answer = PrefsCommands::Set(words);
    } catch (const PrefsCommands::BadInput& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const engine::DriverError& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    }
    const std::string text = engine::DriverLine::Dump(answer);
    Check(text.find('\n') == std::string::npos);
    (void)nlohmann::json::parse(text);
    // Whatever was stored reads back through the layers without a crash.
    for (const auto& [key, value] : engine::PreferenceStore::Instance().All()) {
        (void)CPlayerPrefs::GetString(key);
        (void)CPlayerPrefs::GetInt(key);
        (void)CryptoPlayerPrefsX::GetStringArray(key);
        (void)CryptoPlayerPrefsX::GetIntArray(key);
    }
}

}  // namespace

// The handlers are called here directly; registering them with a running driver (the only use
// of the driver in their file) is not linked into this binary and must never happen.
void engine::ScriptDriver::RegisterCommand(std::string, Handler) {
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
    CPlayerPrefs::useSecure = true;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0, lines = 0;
    while (start <= input.size() && lines++ < 64) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        Line(input.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
