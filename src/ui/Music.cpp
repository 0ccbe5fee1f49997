/*
 * Changes background tracks through one routine: Play records the wanted track in pending_ and
 * starts PlayNewMusic, which fades the old track, swaps the clip and restores the volume. A filled
 * pending_ also marks the change as running. The on/off choice is kept in the preferences and read
 * again whenever it matters.
 */
#include "ui/Music.h"

#include <nlohmann/json.hpp>

#include "common/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "ui/AudioPlayer.h"

bool Music::IsEnabled() const {
    return CPlayerPrefs::GetBool(kEnabledKey, true);
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    CPlayerPrefs::SetBool(kEnabledKey, enabled);
    if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
    if (!audioSource) return;
    if (IsEnabled())
        Play(currentType);
    else
        audioSource->Stop();
}

void Music::Play(Type type) {
    if (type == Type::None) return;
    if (pending_) {
        pending_ = type;
        return;
    }
    if (type == currentType && audioSource && audioSource->isPlaying()) return;
    // Checked before pending_ is filled: with no routine to empty it, later requests would only
    // retarget a change that never runs.
    if (!isActiveAndEnabled()) return;
    pending_ = type;
    StartRoutine(PlayNewMusic());
}

std::optional<Music::Type> Music::ParseType(std::string_view name) {
    static constexpr std::string_view kNames[] = {"None", "Menu", "Main_0", "Main_1", "Main_2"};
    // The position becomes the enum value, so kNames must keep the enum's order: "Main_0" at 2
    // gives Type::Main_0.
    for (int i = 0; i < 5; ++i)
        if (kNames[i] == name) return static_cast<Type>(i);
    return std::nullopt;
}

void Music::Play(std::string_view typeName) {
    if (const auto type = ParseType(typeName))
        Play(*type);
    else
        engine::Log::Warning("Music: no track type " + std::string(typeName));
}

void Music::Stop() {
    if (audioSource) audioSource->Stop();
}

engine::Routine Music::PlayNewMusic() {
    if (audioSource) {
        // From full volume, steps of 0.2 come down to about zero after five waits, roughly half a
        // second.
        while (audioSource && audioSource->volume() >= 0.1f) {
            audioSource->SetVolume(audioSource->volume() - kFadeStep);
            co_await engine::Wait(kFadeInterval);
        }
    }
    // Read only after the fade, so the latest request made during it wins.
    const Type type = *pending_;
    pending_.reset();
    if (!audioSource) co_return;
    audioSource->Stop();
    currentType = type;
    const auto index = static_cast<std::size_t>(type);
    if (index < musicClips.size()) {
        audioSource->SetClip(musicClips[index]);
        if (IsEnabled()) audioSource->Play();
    } else {
        engine::Log::Warning("Music: no track at index " + std::to_string(index));
    }
    audioSource->SetVolume(1.0f);
}

void Music::Awake() {
    instance = this;
}

void Music::OnDisable() {
    // Its routine stops with it; the next request starts afresh.
    pending_.reset();
}

void Music::OnDestroy() {
    if (instance == this) instance = nullptr;
}
