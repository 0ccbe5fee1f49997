/*
 * Plays sound clips and music through SDL_mixer, or keeps track of them silently when no device is
 * open, so callers need no separate path for headless runs. Clips are cached by name, whether
 * loaded from files or built from samples. Play hands out a voice made of a channel and a ticket,
 * and later calls act on it only while that ticket is still the channel's current one. Open comes
 * before loading clips that should be heard, because a clip made without a device has no sample
 * data; Close releases music and clips before the device.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/audio/AudioProbe.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

// Sizes both the mixer's channels and the ticket table, so a channel number is a valid index in
// either.
constexpr int kChannels = 32;

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

Audio& Audio::Main() {
    static Audio audio;
    return audio;
}

Audio::~Audio() {
    Close();
}

// Returns true only with a real device. A false result still leaves the object usable as a null
// device, and a later call tries again.
bool Audio::Open(bool headless) {
    if (open_) return true;
    // Filled before the device is tried, so that the null device has its tables too.
    tickets_.assign(kChannels, 0);
    nullLooping_.assign(kChannels, false);
    if (headless) {
        Log::Info("Audio: headless, using the null device");
        return false;
    }
    if (!AudioProbe::OutputMayExist()) {
        Log::Warning("Audio: no sound card or sound server, using the null device");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() +
                     "), using the null device");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the device (") + Mix_GetError() +
                     "), using the null device");
        // Undoes the subsystem start above, since Close does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    Log::Info("Audio: device open");
    return true;
}

void Audio::Close() {
    if (!open_) return;
    // Playback stops first, because the mixer must not be reading music or chunks while they are
    // freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    // Chunks must go before the device does.
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// An absolute name is taken as is, then the packaged assets are tried. The last path is returned
// without checking that it exists, so the callers test for a regular file.
std::string Audio::Resolve(const std::string& name) const {
    namespace fs = std::filesystem;
    if (fs::path(name).is_absolute()) return name;
    std::error_code ec;
    if (!Paths::AssetsPath().empty()) {
        const fs::path packaged = fs::path(Paths::AssetsPath()) / name;
        if (fs::exists(packaged, ec)) return packaged.string();
    }
    // A build tree run reads the sources' assets folder.
    return (fs::path(HARF_SOURCE_DIR) / "assets" / name).string();
}

// The cache key is the name as given, not the resolved path. Failures are not cached, so a later
// call tries the file again.
std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::string path = Resolve(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("Audio: no sound file " + path);
        return nullptr;
    }
    Mix_Chunk* chunk = nullptr;
    // Without a device the clip gets a null chunk, but the file check above has still run, so a
    // missing sound shows up in headless runs too.
    if (open_) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            Log::Error("Audio: cannot decode " + path + ": " + Mix_GetError());
            return nullptr;
        }
    }
    auto clip = std::make_shared<AudioClip>(name, chunk);
    clips_.emplace(name, clip);
    return clip;
}

// Takes mono 16-bit samples and returns them in the open device's rate, format and channel count.
// An empty result means bad input, no open device or a failed conversion.
std::vector<std::uint8_t> Audio::ConvertToDevice(const std::int16_t* samples, std::size_t count,
                                                 int sampleRate) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!samples || count == 0 || sampleRate <= 0 || !Mix_QuerySpec(&frequency, &format, &channels))
        return {};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sampleRate, format, static_cast<Uint8>(channels),
                          frequency) < 0)
        return {};
    const auto bytes = static_cast<int>(count * sizeof(std::int16_t));
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 samples
    // are 2000 bytes, and a len_mult of 4 makes that 8000. Afterwards it is cut to the length
    // really produced.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(bytes) * std::max(cvt.len_mult, 1));
    std::memcpy(out.data(), samples, static_cast<std::size_t>(bytes));
    if (cvt.needed) {
        cvt.len = bytes;
        cvt.buf = out.data();
        if (SDL_ConvertAudio(&cvt) != 0) return {};
        out.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
        out.resize(static_cast<std::size_t>(bytes));
    }
    return out;
}

std::shared_ptr<AudioClip> Audio::AddConvertedClip(const std::string& name,
                                                   const std::vector<std::uint8_t>& bytes) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (bytes.empty()) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (open_) {
        // The mixer uses this buffer without copying it, so the chunk needs its own copy of the
        // bytes. It comes from SDL's allocator because SDL frees it.
        auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes.size()));
        if (!buffer) return nullptr;
        std::memcpy(buffer, bytes.data(), bytes.size());
        chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(bytes.size()));
        if (!chunk) {
            SDL_free(buffer);
            return nullptr;
        }
        chunk->allocated = 1;  // Mix_FreeChunk then frees the buffer too
    }
    auto clip = std::make_shared<AudioClip>(name, chunk);
    clips_.emplace(name, clip);
    return clip;
}

std::shared_ptr<AudioClip> Audio::AddClip(const std::string& name, const std::int16_t* samples,
                                          std::size_t count, int sampleRate) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (!samples || count == 0 || sampleRate <= 0) return nullptr;
    // With no device there is no format to convert to. The single byte just passes the empty
    // check; no chunk is made from it.
    if (!open_) return AddConvertedClip(name, std::vector<std::uint8_t>(1));
    const auto bytes = ConvertToDevice(samples, count, sampleRate);
    if (bytes.empty()) {
        Log::Error("Audio: cannot convert " + name + ": " + SDL_GetError());
        return nullptr;
    }
    return AddConvertedClip(name, bytes);
}

// A channel is reused once its sound ends, so the number alone does not identify a voice. If
// channel 3 was played with ticket 7 and then again with ticket 9, the voice {3, 7} no longer owns
// it. Ticket 0 marks a stopped or unused channel.
bool Audio::Owns(Voice voice) const {
    return voice.channel >= 0 && voice.channel < static_cast<int>(tickets_.size()) &&
           tickets_[voice.channel] == voice.ticket && voice.ticket != 0;
}

Audio::Voice Audio::Play(const AudioClip& clip, float volume, bool loop) {
    if (tickets_.empty()) {
        tickets_.assign(kChannels, 0);
        nullLooping_.assign(kChannels, false);
    }
    int channel = -1;
    if (open_ && clip.chunk()) {
        // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a
        // single play.
        channel = Mix_PlayChannel(-1, clip.chunk(), loop ? -1 : 0);
        if (channel < 0) {
            Log::Warning("Audio: no free channel for " + clip.name());
            return {};
        }
        // A channel keeps the volume of its previous sound, so it is set on each play, once the
        // channel is known.
        Mix_Volume(channel, MixVolume(volume));
    } else {
        if (!nullLogged_) {
            Log::Info("Audio: null device, " + clip.name() + " is silent");
            nullLogged_ = true;
        }
        // On the null device a one-shot counts as finished at once and gets no voice. A loop takes
        // the first free slot, so that IsPlaying and Stop work on it.
        if (!loop) return {};
        const auto it = std::find(nullLooping_.begin(), nullLooping_.end(), false);
        if (it == nullLooping_.end()) return {};
        channel = static_cast<int>(it - nullLooping_.begin());
        nullLooping_[channel] = true;
    }
    if (channel >= static_cast<int>(tickets_.size())) return {};
    tickets_[channel] = nextTicket_++;
    return {channel, tickets_[channel]};
}

// A stale voice is ignored, so it cannot halt a newer sound on the same channel. Clearing the
// ticket makes every copy of this voice stale as well.
void Audio::Stop(Voice voice) {
    if (!Owns(voice)) return;
    if (open_) Mix_HaltChannel(voice.channel);
    nullLooping_[voice.channel] = false;
    tickets_[voice.channel] = 0;
}

bool Audio::IsPlaying(Voice voice) const {
    if (!Owns(voice)) return false;
    // A sound that ended by itself keeps its ticket, so the mixer has to be asked.
    return open_ ? Mix_Playing(voice.channel) != 0 : nullLooping_[voice.channel];
}

void Audio::SetVolume(Voice voice, float volume) {
    if (open_ && Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

bool Audio::PlayMusic(const std::string& name, bool loop, float volume) {
    // The current music stops even if the new file then turns out to be missing or unreadable.
    StopMusic();
    const std::string path = Resolve(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("Audio: no music file " + path);
        return false;
    }
    musicName_ = name;
    musicLoop_ = loop;
    if (!open_) {
        // Without a device, music that does not loop counts as over at once, yet the call still
        // succeeds.
        nullMusicPlaying_ = loop;
        return true;
    }
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        Log::Error("Audio: cannot decode " + path + ": " + Mix_GetError());
        musicName_.clear();
        return false;
    }
    Mix_VolumeMusic(MixVolume(volume));
    // Unlike the loop count for channels, 1 here means a single play.
    Mix_PlayMusic(music_, loop ? -1 : 1);
    return true;
}

void Audio::StopMusic() {
    // The state is cleared before the device check, so this works on the null device too.
    nullMusicPlaying_ = false;
    musicName_.clear();
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool Audio::isMusicPlaying() const {
    return open_ ? Mix_PlayingMusic() != 0 : nullMusicPlaying_;
}

void Audio::SetMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(MixVolume(volume));
}

}  // namespace engine
