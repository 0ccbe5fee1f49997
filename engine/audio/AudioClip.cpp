/*
 * Owns one SDL_mixer chunk until destruction and converts its byte count to seconds using the
 * opened device's format.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

float AudioClip::length() const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk_ || !Mix_QuerySpec(&frequency, &format, &channels) || frequency == 0) return 0;
    // 16-bit stereo gives 4 bytes per frame; at 44100 Hz, 176400 bytes last 1 second.
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<float>(chunk_->alen) / static_cast<float>(bytesPerFrame * frequency);
}

}  // namespace engine
