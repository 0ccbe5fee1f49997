#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A decoded sound effect (OGG or WAV). Without an audio device a clip has no samples but
// keeps its name, so sources behave the same, silently.
class AudioClip {
  public:
    AudioClip(std::string name, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    Mix_Chunk* chunk() const { return chunk_; }
    // Seconds; 0 when nothing was decoded.
    float length() const;

  private:
    std::string name_;
    Mix_Chunk* chunk_;
};

}  // namespace engine
