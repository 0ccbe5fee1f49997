#pragma once

#include "ui/AudioPlayer.h"

namespace engine {
class AudioSource;
}

// The audio player on the engine's audio source of the same node (added when missing).
// Clips load by asset name through the engine's clip cache.
class EngineAudioPlayer : public AudioPlayer {
  public:
    void OnAttached() override;

    void PlayOneShot(const std::string& clip) override;
    void SetClip(const std::string& clip) override;
    const std::string& clip() const override { return clipName_; }
    void Play() override;
    void Stop() override;
    bool isPlaying() const override;
    float volume() const override;
    void SetVolume(float volume) override;
    bool mute() const override;
    void SetMute(bool mute) override;
    void SetLoop(bool loop);

    std::string TypeName() const override { return "EngineAudioPlayer"; }

  private:
    engine::AudioSource* source_ = nullptr;
    std::string clipName_;
};
