#pragma once

#include "engine/core/Math.h"

namespace engine {

// The orthographic camera: looks down +z from its position and shows 10 world units over the
// height of the 720 x 1280 reference canvas, which is fitted into the screen (letterboxed).
class Camera {
  public:
    static constexpr float kOrthographicSize = 5;  // half the visible height, world units
    // The reference canvas the screen shows, in canvas units.
    static constexpr float kCanvasWidth = 720;
    static constexpr float kCanvasHeight = 1280;

    Vec3 position() const { return position_; }
    void SetPosition(Vec3 p) { position_ = p; }
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 screenSize() const { return screen_; }

    // Pixels per canvas unit, and where the canvas's top-left corner lies on the screen.
    float canvasScale() const;
    Vec2 canvasOrigin() const;
    float pixelsPerWorldUnit() const;

    // Screen pixels (top-left origin, y down) to the world plane at the given depth, and back.
    Vec3 ScreenToWorldPoint(Vec2 screen, float depth = 90) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

  private:
    Vec3 position_{0, 0, 0};
    Vec2 screen_{720, 1280};
};

}  // namespace engine
