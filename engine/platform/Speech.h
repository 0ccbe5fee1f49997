#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Mono 16-bit samples, as a synthesiser hands them to the audio layer.
struct SpeechPcm {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;

    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

// Text to speech: speaks a text in a language (a voice name such as "ar") into PCM; playing it
// is the audio layer's business. Synthesis blocks, so callers run it off the main thread; one
// call at a time.
class Speech {
  public:
    virtual ~Speech() = default;

    // False when no synthesiser or no voice is there: every Speak then gives nothing.
    virtual bool available() const = 0;
    // Nothing when unavailable, when the text gives no sound, or when cancel became true while
    // speaking (checked between chunks of samples).
    virtual std::optional<SpeechPcm> Speak(std::string_view text, std::string_view language,
                                           const std::atomic<bool>* cancel = nullptr) = 0;
    // Whether texts in language can be spoken (its voice is installed).
    virtual bool HasVoice(std::string_view language) = 0;
    // The same as far as can be told without loading the voice: cheap, for the main thread.
    virtual bool MayHaveVoice(std::string_view) const { return available(); }

    // Whether the process's synthesiser can speak language, told without starting it: from the
    // one already made, or from the installed voice data when none was.
    static bool Probe(std::string_view language);

    // The process's synthesiser: the desktop one, or the null one when the desktop one cannot
    // start (logged once), unless another was installed. Starting it loads voice data, so the
    // first call belongs off the main thread as well.
    static Speech& Instance();
    // For tests and other platforms; not while a synthesis runs.
    static void SetInstance(std::unique_ptr<Speech> speech);
};

// No synthesiser: speaks nothing.
class NullSpeech : public Speech {
  public:
    bool available() const override { return false; }
    std::optional<SpeechPcm> Speak(std::string_view, std::string_view,
                                   const std::atomic<bool>* = nullptr) override {
        return std::nullopt;
    }
    bool HasVoice(std::string_view) override { return false; }
};

}  // namespace engine
