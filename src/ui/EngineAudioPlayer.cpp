/*
 * Passes playback calls on to an audio source that OnAttached finds or adds on the same node. The
 * other methods use the pointer unchecked, so they must not run before attachment.
 */
#include "ui/EngineAudioPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

void EngineAudioPlayer::OnAttached() {
    source_ = node().GetComponent<engine::AudioSource>();
    if (!source_) source_ = &node().AddComponent<engine::AudioSource>();
}

void EngineAudioPlayer::PlayOneShot(const std::string& clip) {
    // A clip that does not load is skipped, and clip() keeps the name given to SetClip.
    if (auto loaded = engine::Audio::Main().LoadClip(clip)) source_->PlayOneShot(*loaded);
}

void EngineAudioPlayer::SetClip(const std::string& clip) {
    // Stored before loading, so clip() reports the requested name even if the load fails.
    clipName_ = clip;
    source_->SetClip(engine::Audio::Main().LoadClip(clip));
}

void EngineAudioPlayer::Play() {
    source_->Play();
}

void EngineAudioPlayer::Stop() {
    source_->Stop();
}

bool EngineAudioPlayer::isPlaying() const {
    return source_->isPlaying();
}

float EngineAudioPlayer::volume() const {
    return source_->volume();
}

void EngineAudioPlayer::SetVolume(float volume) {
    source_->SetVolume(volume);
}

bool EngineAudioPlayer::mute() const {
    return source_->mute();
}

void EngineAudioPlayer::SetMute(bool mute) {
    source_->SetMute(mute);
}

void EngineAudioPlayer::SetLoop(bool loop) {
    source_->SetLoop(loop);
}
