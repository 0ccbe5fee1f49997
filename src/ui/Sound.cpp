/*
 * Plays short effects by looking up a clip name by enum value and passing it to one of two
 * players. Turning sound off mutes both players instead of blocking the calls, so the Play methods
 * for clips do not check the setting. Only the overload taking a foreign player asks IsEnabled
 * itself.
 */
#include "ui/Sound.h"

#include <nlohmann/json.hpp>

#include "common/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "ui/AudioPlayer.h"

bool Sound::IsEnabled() const {
    return CPlayerPrefs::GetBool(kEnabledKey, true);
}

void Sound::SetEnabled(bool enabled) {
    // Stored first, because UpdateSetting reads the value back from the preferences.
    CPlayerPrefs::SetBool(kEnabledKey, enabled);
    UpdateSetting();
}

void Sound::UpdateSetting() {
    const bool mute = !IsEnabled();
    if (audioSource) audioSource->SetMute(mute);
    if (loopAudioSource) loopAudioSource->SetMute(mute);
}

const std::string* Sound::Clip(const std::vector<std::string>& clips, int index) const {
    // Clip lists may be shorter than their enum: with two entries in otherClips, FullWheel (2) is
    // logged and nothing plays.
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        engine::Log::Warning("Sound: no clip at index " + std::to_string(index));
        return nullptr;
    }
    return &clips[static_cast<std::size_t>(index)];
}

void Sound::PlayButton(Button type) {
    const auto* clip = Clip(buttonClips, static_cast<int>(type));
    if (clip && audioSource) audioSource->PlayOneShot(*clip);
}

void Sound::Play(Others type, float volume) {
    if (!audioSource) return;
    audioSource->SetVolume(volume);
    if (const auto* clip = Clip(otherClips, static_cast<int>(type)))
        audioSource->PlayOneShot(*clip);
}

void Sound::PlayLooping(Others type, float volume) {
    if (!loopAudioSource) return;
    loopAudioSource->SetVolume(volume);
    if (const auto* clip = Clip(otherClips, static_cast<int>(type)))
        loopAudioSource->PlayOneShot(*clip);
}

void Sound::StopLooping() {
    if (loopAudioSource) loopAudioSource->Stop();
}

void Sound::Play(const std::string& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}

void Sound::Play(AudioPlayer& source) {
    if (IsEnabled()) source.Play();
}

void Sound::Awake() {
    instance = this;
}

void Sound::Start() {
    // Brings the players in line with the stored choice, which until then has not been applied to
    // them.
    UpdateSetting();
}

void Sound::OnDestroy() {
    // A newer Sound may have taken over the instance; it must not be cleared by an older one going
    // away.
    if (instance == this) instance = nullptr;
}
