/*
 * Turns text into cached clips and plays them through the live Sound. Speak plays a cached clip at
 * once, or marks the text in wanted_ and sends a request; Update later runs Collect, which stores
 * every finished result and plays the one still wanted. Prepare fills the same cache but blocks
 * for the result. Keys are the UTF-8 text, and a key holding nullopt is a word that gave no sound,
 * so it is not requested again.
 */
#include "ui/WordSpeaker.h"

#include <nlohmann/json.hpp>

#include "common/PrefCatalog.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/Speech.h"
#include "engine/platform/SpeechWorker.h"
#include "engine/platform/Utf8.h"
#include "ui/Sound.h"

WordSpeaker::WordSpeaker() = default;
WordSpeaker::~WordSpeaker() = default;

bool WordSpeaker::WordsSpoken() {
    return PrefCatalog::GetBool(PrefCatalog::speak_words);
}

void WordSpeaker::SetWordsSpoken(bool on) {
    PrefCatalog::SetBool(PrefCatalog::speak_words, on);
}

WordSpeaker* WordSpeaker::OfSound() {
    return Sound::instance ? Sound::instance->speaker.get() : nullptr;
}

bool WordSpeaker::SoundOn() {
    return Sound::instance && Sound::instance->IsEnabled();
}

bool WordSpeaker::available() const {
    // Asked before the synthesiser started (a state read at launch), the installed voice tells.
    if (!worker_ || worker_->state() == engine::SpeechWorker::State::Starting)
        return engine::Speech::Probe(kLanguage);
    return worker_->state() == engine::SpeechWorker::State::Ready;
}

bool WordSpeaker::isPlaying() const {
    // Judged by the clock alone: Play sets the deadline from the clip's length, and the audio
    // layer is not asked.
    return SoundOn() && engine::Time::unscaledTimeAsDouble() < playingUntil_;
}

void WordSpeaker::WaitUntilStarted() {
    Worker().WaitUntilStarted();
}

engine::SpeechWorker& WordSpeaker::Worker() {
    if (!worker_)
        worker_ =
            std::make_unique<engine::SpeechWorker>(kLanguage, [](const engine::SpeechPcm& pcm) {
                return engine::Audio::ConvertToDevice(pcm.samples.data(), pcm.samples.size(),
                                                      pcm.sampleRate);
            });
    return *worker_;
}

void WordSpeaker::Awake() {
    awokeAt_ = engine::Time::unscaledTimeAsDouble();
}

void WordSpeaker::OnDestroy() {
    worker_.reset();
}

void WordSpeaker::Speak(const std::u32string& text) {
    if (text.empty() || !SoundOn()) return;
    // Worker() creates the worker if need be, so worker_ can be used directly below. Only
    // Unavailable turns a word away; one asked for during Starting is still requested.
    if (Worker().state() == engine::SpeechWorker::State::Unavailable) return;
    const std::string key = engine::Utf8::Encode(text);
    if (auto it = cache_.find(key); it != cache_.end()) {
        // A cached word also cancels an earlier pending one, which would otherwise sound when its
        // result came in.
        wanted_.clear();
        if (it->second) Play(*it->second);
        return;
    }
    wanted_ = key;
    worker_->Request(key);
}

void WordSpeaker::SpeakFound(const std::u32string& text) {
    if (WordsSpoken()) Speak(text);
}

void WordSpeaker::Store(const engine::SpeechWorker::Result& result) {
    std::optional<Clip> clip;
    if (const auto& pcm = result.pcm) {
        const std::string name = "speech:" + result.text;
        // Converted on the worker when the device was open; made here otherwise.
        auto& audio = engine::Audio::Main();
        const bool made = !result.prepared.empty()
                              ? audio.AddConvertedClip(name, result.prepared) != nullptr
                              : audio.AddClip(name, pcm->samples.data(), pcm->samples.size(),
                                              pcm->sampleRate) != nullptr;
        // Count and rate both come from the unconverted pcm, so seconds() divides two numbers that
        // belong together.
        if (made) clip = Clip{name, pcm->samples.size(), pcm->sampleRate};
    }
    cache_[result.text] = clip;
}

void WordSpeaker::Collect() {
    if (!worker_) return;
    for (auto& result : worker_->TakeFinished()) {
        Store(result);
        if (result.text != wanted_) continue;
        // Cleared before playing, so a second result for the same text is stored but not played
        // again.
        wanted_.clear();
        if (const auto& clip = cache_[result.text]) Play(*clip);
    }
}

void WordSpeaker::Update() {
    // Loading voice data is not needed for the first frames; it starts a moment later, so the
    // first word asked for is made at once.
    if (!worker_ && engine::Time::unscaledTimeAsDouble() - awokeAt_ >= kStartDelaySeconds) Worker();
    Collect();
}

bool WordSpeaker::Play(const Clip& clip) {
    // Sound may have been switched off between request and result; the clip then stays cached,
    // unplayed.
    if (!SoundOn()) return false;
    Sound::instance->Play(clip.name);
    // 33075 samples at 22050 Hz give 1.5 s. Unscaled time keeps this right when game time is
    // slowed or stopped.
    playingUntil_ = engine::Time::unscaledTimeAsDouble() + clip.seconds();
    lastPlayed_ = std::chrono::steady_clock::now();
    ++plays_;
    return true;
}

std::optional<WordSpeaker::Clip> WordSpeaker::Prepare(const std::u32string& text,
                                                      std::chrono::milliseconds timeout) {
    if (text.empty()) return std::nullopt;
    if (Worker().WaitUntilStarted() != engine::SpeechWorker::State::Ready) return std::nullopt;
    const std::string key = engine::Utf8::Encode(text);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // The clip may be finished but not yet collected; taking it in first saves a second request.
    // This can also play a word Speak is waiting for.
    Collect();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    worker_->Request(key);
    auto result = worker_->WaitFor(key, timeout);
    // A timeout caches nothing, so the word is not mistaken for a silent one and can be asked for
    // again.
    if (!result) return std::nullopt;
    Store(*result);
    if (wanted_ == key) wanted_.clear();
    return cache_[key];
}

bool WordSpeaker::PlayCached(const std::u32string& text) {
    auto it = cache_.find(engine::Utf8::Encode(text));
    // Never makes a clip: a missing entry, a silent word and muted sound each give false.
    return it != cache_.end() && it->second && Play(*it->second);
}
