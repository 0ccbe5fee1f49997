#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

class AudioPlayer;
class WordSpeaker;

// The one player of short effects. Effects are silenced by muting its players, so callers
// play them without asking whether sound is on.
class Sound : public engine::Component {
  public:
    enum class Button : std::int32_t { Default = 0 };
    enum class Others : std::int32_t { Match = 0, Win = 1, FullWheel = 2 };

    static inline Sound* instance = nullptr;

    AudioPlayer* audioSource = nullptr;
    AudioPlayer* loopAudioSource = nullptr;
    std::vector<std::string> buttonClips;  // by Sound::Button
    std::vector<std::string> otherClips;   // by Sound::Others
    // The word speaker beside this player (it plays through it); set where both are made.
    engine::Weak<WordSpeaker> speaker;

    static constexpr const char* kEnabledKey = "sound_enabled";

    bool IsEnabled() const;
    bool IsMuted() const { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    void UpdateSetting();

    void PlayButton(Button type = Button::Default);
    void Play(Others type, float volume = 1.0f);
    void PlayLooping(Others type, float volume = 1.0f);
    void StopLooping();
    void Play(const std::string& clip);
    // Starts a player that this component does not mute, only when sound is on.
    void Play(AudioPlayer& source);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "Sound"; }

  private:
    const std::string* Clip(const std::vector<std::string>& clips, int index) const;
};
