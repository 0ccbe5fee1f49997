#pragma once

#include <cstdint>

namespace engine {

// Frame-stepped game time. The loop calls Step once at the start of every frame; game time
// advances by the real step times the time scale, unscaled time by the real step.
class Time {
  public:
    // Seconds of game time of this frame.
    static float deltaTime();
    // Game time since start.
    static float time();
    static double timeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float unscaledDeltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Frames begun so far (the first frame is 1).
    static std::int64_t frameCount();

    // The headless step.
    static constexpr float kFixedStep = 1.0f / 60.0f;

    static void Step(float unscaledSeconds);
    // Back to zero, time scale 1 (tests).
    static void Reset();
};

}  // namespace engine
