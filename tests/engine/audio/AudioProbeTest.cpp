/*
 * Runs a table of made-up machines through AudioProbe::OutputMayExist and compares its yes or no.
 * A case holds the environment, the paths that exist and the names in /dev/snd, and three
 * callbacks answer the probe from that data alone, so the sound setup of the machine running the
 * test plays no part.
 */
#include "engine/audio/AudioProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using engine::AudioProbe;

TEST(AudioProbe, LooksForACardASoundServerOrADriverAskedFor) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::set<std::string> files;
        std::vector<std::string> snd;
        bool expected;
    };
    const std::map<std::string, std::string> run{{"XDG_RUNTIME_DIR", "/run/user/1000"}};
    for (const Case& c : {
             Case{"nothing at all (a build machine)", {}, {}, {}, false},
             Case{"a runtime folder without a server", run, {}, {}, false},
             Case{"only capture devices and controls", {}, {}, {"controlC0", "pcmC0D0c"}, false},
             Case{"a card that plays", {}, {}, {"controlC0", "pcmC0D0p"}, true},
             Case{"a pulse server", run, {"/run/user/1000/pulse/native"}, {}, true},
             Case{"a pipewire server", run, {"/run/user/1000/pipewire-0"}, {}, true},
             Case{"a driver named", {{"SDL_AUDIODRIVER", "dummy"}}, {}, {}, true},
             Case{"a remote server", {{"PULSE_SERVER", "tcp:host"}}, {}, {}, true},
             Case{"empty variables count as unset", {{"SDL_AUDIODRIVER", ""}}, {}, {}, false},
         }) {
        AudioProbe::System system;
        // Unset gives null and empty gives "", which lets the last case check that the probe
        // treats both alike. The pointer leads into the case's own map, which lives as long as the
        // loop.
        system.env = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        system.exists = [&c](const std::string& path) { return c.files.count(path) > 0; };
        system.list = [&c](const std::string& path) {
            return path == "/dev/snd" ? c.snd : std::vector<std::string>{};
        };
        EXPECT_EQ(AudioProbe::OutputMayExist(system), c.expected) << c.name;
    }
}

}  // namespace
