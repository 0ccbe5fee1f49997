#pragma once

#include <set>
#include <string>

#include "engine/platform/Speech.h"

namespace engine {

// The desktop synthesiser on libespeak-ng, which reads Arabic vowel marks. Samples come back
// through the library's callback into a buffer; nothing is played here. The library keeps one
// state per process, so every instance shares it and calls are serialised.
class EspeakSpeech : public Speech {
  public:
    EspeakSpeech();
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    bool available() const override { return started_; }
    // Why it is unavailable ("" when it is not).
    const std::string& problem() const { return problem_; }
    std::optional<SpeechPcm> Speak(std::string_view text, std::string_view language,
                                   const std::atomic<bool>* cancel = nullptr) override;
    bool HasVoice(std::string_view language) override;
    bool MayHaveVoice(std::string_view language) const override {
        return started_ && Probe(language);
    }

    // Whether the library's data and the language's dictionary are installed, looked for where
    // the library looks, without starting it or loading any of them.
    static bool Probe(std::string_view language);

  private:
    bool SelectVoice(std::string_view language);

    bool started_ = false;
    int sampleRate_ = 0;
    std::string problem_;
    std::set<std::string, std::less<>> missingVoices_;
};

}  // namespace engine
