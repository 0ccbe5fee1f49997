#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Smooth curve through control points: the points are extended at both ends by a mirrored
// point (or, when the first and last coincide, wrapped round as a closed path), and the
// uniform Catmull-Rom spline (tension 1/2) through the extended points is sampled at
// t = i / N, i = 1..N, N = extended count * samplesPerPoint. One point gives that point;
// none gives nothing.
std::vector<Vec3> SmoothPath(std::span<const Vec3> points, int samplesPerPoint = 8);

// The spline through control points (already extended) at t in [0, 1].
Vec3 CatmullRom(std::span<const Vec3> extendedPoints, float t);

// The control points with the end points added as described above.
std::vector<Vec3> ExtendPathEnds(std::span<const Vec3> points);

}  // namespace engine
