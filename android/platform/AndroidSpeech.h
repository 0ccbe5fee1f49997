#pragma once

#include <string>

#include "engine/platform/Speech.h"

namespace harf::android {

// The device's text-to-speech engine through HarfSpeech.java: a text is synthesised into a WAV
// file of the cache folder (TextToSpeech.synthesizeToFile, waited for), which is read back as
// PCM for the audio layer. Runs on the speech worker's thread, as the interface asks.
class AndroidSpeech : public engine::Speech {
  public:
    explicit AndroidSpeech(std::string cacheDir);
    bool available() const override;
    std::optional<engine::SpeechPcm> Speak(std::string_view text, std::string_view language,
                                           const std::atomic<bool>* cancel = nullptr) override;
    bool HasVoice(std::string_view language) override;

    // 16-bit mono or stereo PCM WAV bytes as mono samples; nothing for any other form.
    static std::optional<engine::SpeechPcm> ReadWav(const std::string& path);

  private:
    std::string cacheDir_;
};

}  // namespace harf::android
