#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips from a node: one main voice (Play/Stop, looping or not) and any number of
// overlapping one-shots. Volume and mute apply at once to what is playing.
class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Restarts the clip on the main voice.
    void Play();
    // Stops the main voice and the one-shots.
    void Stop();
    // The main voice is sounding.
    bool isPlaying() const;
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    void OnDisable() override { Stop(); }
    std::string TypeName() const override { return "AudioSource"; }
    void Describe(nlohmann::json& out) const override;

  private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    Audio::Voice voice_;
    std::vector<Audio::Voice> oneShots_;
};

}  // namespace engine
