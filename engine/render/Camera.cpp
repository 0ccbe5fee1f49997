/*
 * Converts between screen pixels and world units with one uniform scale, so the picture is never
 * stretched and the two point conversions undo each other in x and y. Screen y grows downwards and
 * world y upwards, hence the opposite signs.
 */
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

float Camera::canvasScale() const {
    return std::min(screen_.x / kCanvasWidth, screen_.y / kCanvasHeight);
}

Vec2 Camera::canvasOrigin() const {
    const float s = canvasScale();
    // A 1440 x 1280 screen has scale min(2, 1) = 1, so the canvas starts at (360, 0).
    return {(screen_.x - kCanvasWidth * s) / 2, (screen_.y - kCanvasHeight * s) / 2};
}

float Camera::pixelsPerWorldUnit() const {
    return canvasScale() * kCanvasHeight / (2 * kOrthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float depth) const {
    const float ppu = pixelsPerWorldUnit();
    return {position_.x + (screen.x - screen_.x / 2) / ppu,
            position_.y - (screen.y - screen_.y / 2) / ppu, position_.z + depth};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const float ppu = pixelsPerWorldUnit();
    return {screen_.x / 2 + (world.x - position_.x) * ppu,
            screen_.y / 2 - (world.y - position_.y) * ppu};
}

}  // namespace engine
