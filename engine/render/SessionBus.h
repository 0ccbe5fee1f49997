#pragma once

#include <string>

namespace engine {

// SDL's video start connects to the desktop session's message bus (for the screen saver and
// the input method). Given no bus address and none at $XDG_RUNTIME_DIR/bus, libdbus forks the
// whole process to start a bus with dbus-launch; where that program is not installed (a machine
// without a desktop session) the fork, its failed execs and the wait cost 3–5 ms of the video
// start for nothing. There the address is set to one that fails at once, so SDL goes on without
// the bus, as it would have after the failed launch.
class SessionBus {
  public:
    enum class Choice {
        Kept,  // an address is given, a bus listens in the runtime folder, or one can be launched
        Disabled,  // nothing could have given a bus: DBUS_SESSION_BUS_ADDRESS is now "disabled:"
    };

    // What a machine offers, as the choice reads it.
    struct Machine {
        const char* address = nullptr;  // DBUS_SESSION_BUS_ADDRESS
        bool runtimeBus = false;        // a socket at $XDG_RUNTIME_DIR/bus
        bool launcher = false;          // dbus-launch where libdbus looks for it
    };

    // Sets an environment variable: call it before any thread starts.
    static Choice AvoidHopelessLaunch();
    static Choice Decide(const Machine& machine);
    static Machine ThisMachine();
};

}  // namespace engine
