#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

typedef struct _Mix_Music Mix_Music;

namespace engine {

// The process's audio output on SDL_mixer: effect channels and one music channel. When
// headless, or when no device opens, it is a null device: everything is accepted and logged
// once, nothing sounds, looping sounds count as playing until stopped.
class Audio {
  public:
    // A playing sound; the ticket tells a reused channel from the sound that started on it.
    struct Voice {
        int channel = -1;
        unsigned ticket = 0;
    };

    static Audio& Main();
    ~Audio();

    // Opens the device (no-op when already open). Returns false for the null device.
    bool Open(bool headless);
    void Close();
    bool isNull() const { return !open_; }

    // By asset name ("sounds/click.ogg", under the assets folder) or absolute path; cached.
    // Null when the file cannot be read (logged).
    std::shared_ptr<AudioClip> LoadClip(const std::string& name);
    // A clip made from mono 16-bit samples (converted to the device's format), kept in the
    // cache under name so that it plays by name like a file. A name already cached keeps its
    // clip (it may be playing). Null for no samples or a bad rate.
    std::shared_ptr<AudioClip> AddClip(const std::string& name, const std::int16_t* samples,
                                       std::size_t count, int sampleRate);
    // The conversion alone, for another thread (it touches no clip or channel): the samples in
    // the open device's format; empty without a device or for no samples.
    static std::vector<std::uint8_t> ConvertToDevice(const std::int16_t* samples, std::size_t count,
                                                     int sampleRate);
    // A clip of bytes from ConvertToDevice (any non-empty bytes for the null device), cached
    // like AddClip's.
    std::shared_ptr<AudioClip> AddConvertedClip(const std::string& name,
                                                const std::vector<std::uint8_t>& bytes);

    // volume 0..1; loop repeats until stopped.
    Voice Play(const AudioClip& clip, float volume, bool loop);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;
    void SetVolume(Voice voice, float volume);

    // ---- the music channel ----
    bool PlayMusic(const std::string& name, bool loop, float volume);
    void StopMusic();
    bool isMusicPlaying() const;
    const std::string& musicName() const { return musicName_; }
    void SetMusicVolume(float volume);

  private:
    Audio() = default;
    std::string Resolve(const std::string& name) const;
    bool Owns(Voice voice) const;

    bool open_ = false;
    bool nullLogged_ = false;
    std::vector<unsigned> tickets_;
    std::vector<bool> nullLooping_;  // null device: which channels "play" a loop
    unsigned nextTicket_ = 1;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    Mix_Music* music_ = nullptr;
    std::string musicName_;
    bool musicLoop_ = false;
    bool nullMusicPlaying_ = false;
};

}  // namespace engine
