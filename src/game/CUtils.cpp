/*
 * Gives the midpoint moved sideways: (0, 0) to (0, 2) with delta -0.3 gives (0.3, 1).
 */
#include "game/CUtils.h"

engine::Vec3 CUtils::GetMiddlePoint(engine::Vec3 begin, engine::Vec3 end, float delta) {
    const engine::Vec3 d = end - begin;
    const engine::Vec3 normal = engine::Vec3(-d.y, d.x, 0).Normalized();
    return (begin + end) * 0.5f + normal * delta;
}
