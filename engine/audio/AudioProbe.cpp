/*
 * Judges from environment variables, socket paths and device names whether sound output is
 * possible, without opening audio. The overload without arguments fills a System with real reads
 * and passes it to the other, which returns true at the first sign found. On Android the answer is
 * always true.
 */
#include "engine/audio/AudioProbe.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

bool AudioProbe::OutputMayExist(const System& system) {
#if defined(__ANDROID__)
    (void)system;
    return true;
#else
    auto set = [&](const char* name) {
        const char* value = system.env(name);
        return value && *value;
    };
    // Asked for by name (a dummy or a file driver in tests), or a server elsewhere: SDL decides.
    if (set("SDL_AUDIODRIVER") || set("PULSE_SERVER") || set("PIPEWIRE_REMOTE")) return true;
    if (set("XDG_RUNTIME_DIR")) {
        // set() has just seen a non-null value here; building a string from null would be
        // undefined.
        const std::string run = system.env("XDG_RUNTIME_DIR");
        for (const char* socket : {"/pulse/native", "/pipewire-0"})
            if (system.exists(run + socket)) return true;
    }
    // A card's playback device: pcmC<card>D<device>p.
    for (const std::string& name : system.list("/dev/snd"))
        if (name.rfind("pcmC", 0) == 0 && !name.empty() && name.back() == 'p') return true;
    return false;
#endif
}

bool AudioProbe::OutputMayExist() {
    System real;
    real.env = [](const char* name) { return std::getenv(name); };
    real.exists = [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    };
    real.list = [](const std::string& path) {
        std::vector<std::string> names;
        // The error_code overloads report a missing or unreadable directory without throwing, and
        // the loop then ends with the names gathered so far.
        std::error_code ec;
        for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end;
             it.increment(ec))
            names.push_back(it->path().filename().string());
        return names;
    };
    return OutputMayExist(real);
}

}  // namespace engine
