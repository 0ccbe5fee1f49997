#pragma once

#include <string_view>

// Scene changes asked for by buttons and dialogs. The loads happen at the end of the frame.
class SceneRequests {
  public:
    static void Load(int buildIndex, bool useScreenFader);
    static void Load(std::string_view sceneName);
    // The active scene again.
    static void Reload(bool useScreenFader);
};
