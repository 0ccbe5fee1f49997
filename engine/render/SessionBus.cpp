/*
 * Finds out whether libdbus could reach or start a session bus and, if not, makes its attempt fail
 * at once. ThisMachine gathers the facts, Decide weighs them without touching the system, and
 * AvoidHopelessLaunch alone changes the environment. It has to run before SDL's video starts,
 * since the address must be set before libdbus looks for it.
 */
#include "engine/render/SessionBus.h"

#include <cstdlib>
#include <string_view>

#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)
bool IsSocket(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

bool IsProgram(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// libdbus runs its own installed copy first, then whatever the search path finds.
bool HasLauncher() {
    if (IsProgram("/usr/bin/dbus-launch")) return true;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        // Without a further colon the count is npos, so dir takes all that remains and the loop
        // ends after testing it. Empty entries are skipped: "/a::/b" tests /a and /b.
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty() && IsProgram(std::string(dir) + "/dbus-launch")) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}
#endif

}  // namespace

SessionBus::Machine SessionBus::ThisMachine() {
    Machine machine;
    machine.address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
#if defined(__linux__) && !defined(__ANDROID__)
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        machine.runtimeBus = IsSocket(std::string(runtime) + "/bus");
    machine.launcher = HasLauncher();
#else
    machine.launcher = true;  // no libdbus here: nothing to spare
#endif
    return machine;
}

SessionBus::Choice SessionBus::Decide(const Machine& machine) {
    if (machine.address) return Choice::Kept;  // even empty: then libdbus launches nothing
    if (machine.runtimeBus || machine.launcher) return Choice::Kept;
    return Choice::Disabled;
}

SessionBus::Choice SessionBus::AvoidHopelessLaunch() {
    const Choice choice = Decide(ThisMachine());
    // If the variable cannot be set, the environment is unchanged, so the answer is Kept.
    if (choice == Choice::Disabled && setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1) != 0)
        return Choice::Kept;
    return choice;
}

}  // namespace engine
