#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// What the sound and music players need from an audio source. Clips are asset names
// ("sounds/click.ogg"). The engine's audio source sits behind this; headless runs and tests
// use the recording player below.
class AudioPlayer : public engine::Component {
  public:
    // Plays clip once over whatever plays (not affected by Stop).
    virtual void PlayOneShot(const std::string& clip) = 0;
    // The clip that Play starts (looping for music).
    virtual void SetClip(const std::string& clip) = 0;
    virtual const std::string& clip() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual float volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool mute() const = 0;
    virtual void SetMute(bool mute) = 0;
};

// Plays nothing and remembers what it was asked to play: what an ear would have heard.
class RecordingAudioPlayer : public AudioPlayer {
  public:
    struct Played {
        std::string clip;
        float volume;
        bool audible;  // not muted and volume above 0
        bool oneShot;
    };

    void PlayOneShot(const std::string& clip) override;
    void SetClip(const std::string& clip) override { clip_ = clip; }
    const std::string& clip() const override { return clip_; }
    void Play() override;
    void Stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }
    float volume() const override { return volume_; }
    void SetVolume(float volume) override;
    bool mute() const override { return mute_; }
    void SetMute(bool mute) override { mute_ = mute; }

    const std::vector<Played>& played() const { return played_; }
    // Starts of Play (not one-shots) so far.
    int startCount() const { return starts_; }
    void ClearLog() { played_.clear(); }

    std::string TypeName() const override { return "AudioPlayer"; }

  private:
    std::string clip_;
    bool playing_ = false;
    float volume_ = 1;
    bool mute_ = false;
    int starts_ = 0;
    std::vector<Played> played_;
};
