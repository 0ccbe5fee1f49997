#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class ScriptDriver;
}

class GameState;

// Driver command of word speech:
//   speak TEXT   makes TEXT's clip (cached) and plays it as a speaker button would; answers
//                samples, sampleRate, seconds and played (false while effects are off), or
//                the error "unavailable" without a synthesiser or voice
// and the "speech" section of state: available, playing, plays (clips played so far).
void RegisterSpeechCommands(engine::ScriptDriver& driver, GameState& state);

class WordSpeaker;
// The answer of speak TEXT; a DriverError "unavailable" without a synthesiser or voice.
nlohmann::json SpeakAnswer(WordSpeaker& speaker, const std::string& text);
