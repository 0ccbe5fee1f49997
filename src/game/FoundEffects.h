#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class LineWord;

// What a found word looks like as it lands: its row hops on a short spring and a few sparks
// fly off it; the word that uses the whole wheel lights its row, throws a wide burst of sparks
// and larger pieces of light and plays its own sound. Its node lies over the grid with the grid's
// origin (the lower-left corner), so rows and sparks share coordinates, and comes after it: above
// the rows.
class FoundEffects : public engine::Component {
  public:
    static constexpr float kHopHeight = 12;  // canvas units
    static constexpr float kHopTime = 0.4f;
    static constexpr float kSparkTime = 0.5f;
    static constexpr float kGlowTime = 0.8f;
    static constexpr int kSparks = 6;
    static constexpr int kFullWheelSparks = 14;
    static constexpr int kFullWheelStars = 6;

    // The full-wheel answer's sound; unset: silent.
    std::function<void()> playFullWheel;

    // The row was found; its letters land in `landsIn` seconds, and the effect plays then.
    void RowFound(LineWord& row, bool fullWheel, float landsIn);
    // Seconds until a swiped row's letters have all landed.
    static float LandingTime(int letters);

    std::string TypeName() const override { return "FoundEffects"; }
    // Rows whose effect has played, and of them those that used the whole wheel.
    int landed() const { return landed_; }
    int fullWheelLanded() const { return fullWheelLanded_; }

  private:
    void Land(LineWord& row, bool fullWheel);
    void Hop(engine::Node& row);
    void Sparks(engine::Vec2 centre, float width, float height, int count, bool wide);
    void Stars(engine::Vec2 centre, float width);
    void Glow(engine::Vec2 centre, engine::Vec2 size);

    int landed_ = 0, fullWheelLanded_ = 0;
};
