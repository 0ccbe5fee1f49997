#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/SpeechWorker.h"

// Speaks words from their vowelled form through the effect player, so the sound switch
// silences it like any effect: while effects are off nothing is made or played. Clips are
// made off the main thread and kept for the session; a word asked for while another is being
// made replaces it, and a word plays only if it is still the one asked for last.
class WordSpeaker : public engine::Component {
  public:
    // The speaker of the effect player now live, if it has one.
    static WordSpeaker* OfSound();
    static constexpr const char* kLanguage = "ar";
    // The synthesiser starts when a word is first wanted, or this long after the speaker
    // woke, whichever comes first.
    static constexpr double kStartDelaySeconds = 1.0;

    struct Clip {
        std::string name;  // the clip's name in the audio cache
        std::size_t samples = 0;
        int sampleRate = 0;
        double seconds() const { return sampleRate ? double(samples) / sampleRate : 0.0; }
    };

    WordSpeaker();
    ~WordSpeaker() override;

    // A speaker button: the word now when its clip is made, else as soon as it is.
    void Speak(const std::u32string& text);
    // A newly found answer: spoken only with the "speak_words" setting on.
    void SpeakFound(const std::u32string& text);
    static bool WordsSpoken();
    static void SetWordsSpoken(bool on);

    // The synthesiser started and has the voice; false while it is still starting (or has not
    // been started yet).
    bool available() const;
    // Starts the synthesiser if need be and blocks until it has started or failed to; for the
    // driver and tests.
    void WaitUntilStarted();
    bool isPlaying() const;
    // Played clips so far, and when the last one was handed to the audio layer.
    int playCount() const { return plays_; }
    std::chrono::steady_clock::time_point lastPlayed() const { return lastPlayed_; }

    // Waits for the clip of text (made now when not cached); for the driver and tests.
    // Nothing when speech is unavailable, the text gives no sound or the time ran out.
    std::optional<Clip> Prepare(const std::u32string& text,
                                std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Plays text's cached clip; false when muted or not cached.
    bool PlayCached(const std::u32string& text);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "WordSpeaker"; }
    // Words whose clip (or lack of one) is kept.
    std::size_t cachedWords() const { return cache_.size(); }

  private:
    static bool SoundOn();
    engine::SpeechWorker& Worker();
    void Store(const engine::SpeechWorker::Result& result);
    bool Play(const Clip& clip);
    void Collect();

    std::unique_ptr<engine::SpeechWorker> worker_;  // made on first use
    double awokeAt_ = 0;
    std::map<std::string, std::optional<Clip>, std::less<>> cache_;  // nothing: no sound
    std::string wanted_;  // asked for last and not yet played
    double playingUntil_ = 0;
    int plays_ = 0;
    std::chrono::steady_clock::time_point lastPlayed_;
};
