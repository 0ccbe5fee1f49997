/*
 * Logs each play request with the volume and mute state of that moment, so later changes leave
 * earlier entries as they were.
 */
#include "ui/AudioPlayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

void RecordingAudioPlayer::PlayOneShot(const std::string& clip) {
    played_.push_back({clip, volume_, !mute_ && volume_ > 0, true});
}

void RecordingAudioPlayer::Play() {
    playing_ = true;
    ++starts_;
    played_.push_back({clip_, volume_, !mute_ && volume_ > 0, false});
}

void RecordingAudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}
