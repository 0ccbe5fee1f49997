#pragma once

#include "engine/core/Math.h"

class CUtils {
  public:
    // Control point of a curved flight from begin to end: the midpoint pushed delta world units
    // along (-dy, dx), so a negative delta bends the path to the right of the flight.
    static engine::Vec3 GetMiddlePoint(engine::Vec3 begin, engine::Vec3 end, float delta);

    // Loads a scene by build index, at once or behind the screen fader.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    // The active scene again.
    static void ReloadScene(bool useScreenFader);

    // The rated flag ("rate_game"); rating opens no page.
    static void RateGame();
    static void SetRateGame();
    static bool IsGameRated();
};
