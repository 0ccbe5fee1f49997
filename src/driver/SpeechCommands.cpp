/*
 * Lets a script speak a text and read the state of word speech. The speak command finds the shared
 * speaker through Speaker, which first makes sure the persistent services exist, and passes it to
 * SpeakAnswer to prepare, check and play the clip. The state section only looks the speaker up and
 * creates nothing.
 */
#include "driver/SpeechCommands.h"

#include <nlohmann/json.hpp>

#include "driver/GameState.h"
#include "engine/app/ScriptDriver.h"
#include "engine/platform/Utf8.h"
#include "scenes/PersistentServices.h"
#include "ui/WordSpeaker.h"

namespace {

WordSpeaker& Speaker() {
    EnsurePersistentServices();
    WordSpeaker* speaker = WordSpeaker::OfSound();
    if (!speaker) throw engine::DriverError("no word speaker");
    return *speaker;
}

}  // namespace

nlohmann::json SpeakAnswer(WordSpeaker& speaker, const std::string& text) {
    const std::u32string word = engine::Utf8::Decode(text);
    const auto clip = speaker.Prepare(word);
    // Asked after Prepare and before the clip is tested, so that a missing synthesiser is reported
    // differently from a text that yields no sound.
    if (!speaker.available()) throw engine::DriverError("unavailable");
    if (!clip) throw engine::DriverError("no sound for " + text);
    return nlohmann::json{{"text", text},
                          {"samples", clip->samples},
                          {"sampleRate", clip->sampleRate},
                          {"seconds", clip->seconds()},
                          {"played", speaker.PlayCached(word)}};
}

void RegisterSpeechCommands(engine::ScriptDriver& driver, GameState& state) {
    using Args = engine::ScriptDriver::Args;
    driver.RegisterCommand("speak", [](const Args& a) {
        if (a.empty()) throw engine::DriverError("usage: speak TEXT");
        // The arguments are joined again with single spaces, so a phrase needs no quoting: speak A
        // B says "A B".
        std::string text = a[0];
        for (std::size_t i = 1; i < a.size(); ++i) text += " " + a[i];
        return SpeakAnswer(Speaker(), text);
    });
    state.AddSection("speech", []() -> nlohmann::json {
        WordSpeaker* speaker = WordSpeaker::OfSound();
        if (!speaker) return nullptr;
        // Told without starting the synthesiser: a driver's first state read would otherwise
        // load every voice file at launch.
        return {{"available", speaker->available()},
                {"playing", speaker->isPlaying()},
                {"plays", speaker->playCount()}};
    });
}
