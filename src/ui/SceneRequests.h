#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
}

// Scene changes asked for by buttons and dialogs. The loads happen at the end of the frame.
class SceneRequests {
  public:
    // With the fader: covered, loaded after the fade-out, uncovered once the scene is there.
    static void Load(int buildIndex, bool useScreenFader);
    static void Load(std::string_view sceneName);
    // The active scene again.
    static void Reload(bool useScreenFader);

    // How long the loading screen stays up before the load.
    static constexpr float kLoadingScreenDelay = 0.5f;
    // Opens the loading screen over what is open and loads once the delay is over; the wait
    // belongs to owner and dies with it.
    static void LoadBehindLoadingScreen(engine::Component& owner, int buildIndex);
    static void LoadBehindLoadingScreen(engine::Component& owner, std::string sceneName);
    // The menu buttons' routine: waits the loading-screen delay on owner, then loads; at once
    // when owner cannot run routines (inactive).
    static void LoadAfterLoadingDelay(engine::Component& owner, int buildIndex);
};
