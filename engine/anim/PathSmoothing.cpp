/*
 * Turns a few control points into a dense polyline. SmoothPath first adds one point at each end of
 * the list, then evaluates the spline over the longer list at evenly spaced parameters. The
 * additions are needed because each spline section runs only between the middle two of its four
 * points, so without them the curve would miss the first and last control points.
 */
#include "engine/anim/PathSmoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Vec3> ExtendPathEnds(std::span<const Vec3> points) {
    std::vector<Vec3> out;
    if (points.empty()) return out;
    const size_t n = points.size();
    out.reserve(n + 2);
    if (n >= 3 && points.front() == points.back()) {
        // Closed: the ends wrap to the neighbours on the other side.
        out.push_back(points[n - 2]);
        out.insert(out.end(), points.begin(), points.end());
        out.push_back(points[1]);
        return out;
    }
    const Vec3 p0 = points[0], p1 = n > 1 ? points[1] : points[0];
    const Vec3 pn = points[n - 1], pm = n > 1 ? points[n - 2] : points[n - 1];
    out.push_back(p0 + (p0 - p1));
    out.insert(out.end(), points.begin(), points.end());
    out.push_back(pn + (pn - pm));
    return out;
}

Vec3 CatmullRom(std::span<const Vec3> pts, float t) {
    const int sections = static_cast<int>(pts.size()) - 3;
    if (sections < 1) return pts.empty() ? Vec3{} : pts[pts.size() / 2];
    // At t = 1 the floor equals sections, so it is capped to the last section with u = 1. With 5
    // points there are 2 sections, and t = 0.75 gives section 1 at u = 0.5.
    const int current = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
    const float u = t * sections - current;
    const Vec3 a = pts[current], b = pts[current + 1], c = pts[current + 2], d = pts[current + 3];
    return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) +
            (-a + c) * u + b * 2) *
           0.5f;
}

std::vector<Vec3> SmoothPath(std::span<const Vec3> points, int samplesPerPoint) {
    if (points.size() <= 1) return {points.begin(), points.end()};
    const std::vector<Vec3> extended = ExtendPathEnds(points);
    const int n = static_cast<int>(extended.size()) * std::max(samplesPerPoint, 1);
    std::vector<Vec3> out;
    out.reserve(n);
    // Starting at 1 leaves out the curve's start, which Tween::MovePath puts in itself.
    for (int i = 1; i <= n; ++i)
        out.push_back(CatmullRom(extended, static_cast<float>(i) / static_cast<float>(n)));
    return out;
}

}  // namespace engine
