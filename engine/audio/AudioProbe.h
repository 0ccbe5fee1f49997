#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Whether a desktop can have any sound output: a sound card's playback device, a sound server's
// socket, or a driver asked for by name. Without any, SDL's audio start-up only fails, and its
// device-watching thread then holds up the caller for up to a tenth of a second as it is
// stopped; the null device is taken at once instead.
class AudioProbe {
  public:
    // Reads of the environment and of the file system, replaceable in tests.
    struct System {
        std::function<const char*(const char* name)> env;
        std::function<bool(const std::string& path)> exists;
        // Entry names of a directory; empty when it cannot be read.
        std::function<std::vector<std::string>(const std::string& path)> list;
    };

    static bool OutputMayExist();
    static bool OutputMayExist(const System& system);
};

}  // namespace engine
