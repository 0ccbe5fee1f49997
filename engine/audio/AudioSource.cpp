/*
 * Holds handles to voices played by the shared Audio object: one for the main clip and a list for
 * one-shots. Play and PlayOneShot obtain handles and Stop gives them all up. The loop flag is read
 * only when Play starts a voice.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Audio::Main().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Audio::Main().SetVolume(voice_, EffectiveVolume());
    for (const auto& shot : oneShots_) Audio::Main().SetVolume(shot, EffectiveVolume());
}

void AudioSource::Play() {
    Audio::Main().Stop(voice_);
    voice_ = {};
    if (clip_) voice_ = Audio::Main().Play(*clip_, EffectiveVolume(), loop_);
}

void AudioSource::Stop() {
    Audio::Main().Stop(voice_);
    voice_ = {};
    for (const auto& shot : oneShots_) Audio::Main().Stop(shot);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return Audio::Main().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // Finished shots are pruned on each new one, so the list does not grow with every shot ever
    // played.
    std::erase_if(oneShots_, [](const Audio::Voice& v) { return !Audio::Main().IsPlaying(v); });
    const Audio::Voice shot = Audio::Main().Play(clip, EffectiveVolume() * volumeScale, false);
    // A negative channel means there is no voice to track.
    if (shot.channel >= 0) oneShots_.push_back(shot);
}

void AudioSource::Describe(nlohmann::json& out) const {
    out["clip"] = clip_ ? clip_->name() : "";
    out["volume"] = volume_;
    out["mute"] = mute_;
    out["loop"] = loop_;
    out["playing"] = isPlaying();
}

}  // namespace engine
