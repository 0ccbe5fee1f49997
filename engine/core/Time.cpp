/*
 * Keeps one process-wide clock that Step advances and the getters read. Between two Steps the
 * times, deltas and frame count stay fixed, so all code in a frame sees the same values.
 */
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Clock {
    double time = 0, unscaledTime = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::int64_t frame = 0;
};

Clock& clock() {
    static Clock c;
    return c;
}

}  // namespace

float Time::deltaTime() {
    return clock().delta;
}
float Time::time() {
    return static_cast<float>(clock().time);
}
double Time::timeAsDouble() {
    return clock().time;
}
float Time::timeScale() {
    return clock().scale;
}
// Negative scales become 0. The current frame's delta is already computed, so a new scale first
// counts in the next Step.
void Time::SetTimeScale(float scale) {
    clock().scale = scale < 0 ? 0 : scale;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDelta;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return clock().unscaledTime;
}
std::int64_t Time::frameCount() {
    return clock().frame;
}

// With scale 0.5, a step of 0.02 adds 0.01 to game time and 0.02 to unscaled time. At scale 0 only
// unscaled time and the frame count move.
void Time::Step(float unscaledSeconds) {
    Clock& c = clock();
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    c.unscaledDelta = unscaledSeconds;
    c.delta = unscaledSeconds * c.scale;
    c.time += c.delta;
    c.unscaledTime += unscaledSeconds;
    ++c.frame;
}

void Time::Reset() {
    clock() = Clock{};
}

}  // namespace engine
