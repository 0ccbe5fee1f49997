/*
 * Builds triangles for shapes with soft edges: a solid core and a rim whose outer vertices have
 * alpha 0, so that interpolation fades the edge over kFringe. Shapes append to the same vertex and
 * index lists, with indices counted from the start of the whole list, so many shapes form one
 * batch until Clear. Circles are rounded rectangles with full radius, and polylines are segments
 * with optional circles at the joints.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kFringe = 1.0f;

// Keeps the colour and drops alpha alone, as a fade towards black would darken the edge.
SDL_Color Transparent(SDL_Color c) {
    return {c.r, c.g, c.b, 0};
}

int ArcSegments(float radius) {
    // Segments per quarter circle: radius 12 gives ceil(7.2) = 8, radius 100 is held to 48.
    return std::clamp(static_cast<int>(std::ceil(radius * 0.6f)), 2, 48);
}

}  // namespace

void Geometry::Clear() {
    vertices_.clear();
    indices_.clear();
    fills_.clear();
}

int Geometry::Vertex(Vec2 p, SDL_Color c) {
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

// Expects center inside the outline: both rings move along the line from center through each
// point, and the inner triangles fan out from it. Fewer than 3 points add nothing.
void Geometry::AddConvex(const std::vector<Vec2>& outline, Vec2 center, SDL_Color color,
                         bool insideAsFill) {
    const int n = static_cast<int>(outline.size());
    if (n < 3) return;
    // With -1 the fan is left out below and only the rim becomes triangles.
    const int c = insideAsFill ? -1 : Vertex(center, color);
    const int inner = static_cast<int>(vertices_.size());
    // Inner ring pulled in by half the fringe, outer ring pushed out by half.
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const Vec2& p : outline) {
        const Vec2 dir = (p - center).Normalized();
        const Vec2 q = p - dir * (kFringe / 2);
        Vertex(q, color);
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    // The index count so far marks the fill's place in the order: after earlier triangles, before
    // this shape's rim.
    if (insideAsFill && right > left && bottom > top)
        fills_.push_back({indices_.size(), {left, top, right - left, bottom - top}, color});
    const int outer = static_cast<int>(vertices_.size());
    for (const Vec2& p : outline) {
        const Vec2 dir = (p - center).Normalized();
        Vertex(p + dir * (kFringe / 2), Transparent(color));
    }
    // Per edge, one fan triangle if there is a centre and two for the rim; j wraps to close the
    // ring. Four points with a centre give 12 triangles.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (c >= 0) indices_.insert(indices_.end(), {c, inner + i, inner + j});
        indices_.insert(indices_.end(), {inner + i, outer + i, outer + j});
        indices_.insert(indices_.end(), {inner + i, outer + j, inner + j});
    }
}

void Geometry::AddRoundedRect(float x, float y, float w, float h, float radius, SDL_Color color) {
    if (w <= 0 || h <= 0) return;
    // A larger radius would make the corner arcs overlap: 40 x 20 with radius 50 gets 10.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    std::vector<Vec2> outline;
    if (r < 0.5f) {
        outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        AddConvex(outline, {x + w / 2, y + h / 2}, color, fillRects_);
        return;
    } else {
        const int seg = ArcSegments(r);
        const Vec2 centers[4] = {
            {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
        // With y down, these angles run clockwise from the top right corner in the order of
        // centers, so the arcs join into one outline.
        const float start[4] = {-kPi / 2, 0, kPi / 2, kPi};
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= seg; ++i) {
                const float a = start[corner] + (kPi / 2) * static_cast<float>(i) / seg;
                outline.push_back(centers[corner] + Vec2{std::cos(a), std::sin(a)} * r);
            }
        }
    }
    AddConvex(outline, {x + w / 2, y + h / 2}, color);
}

void Geometry::AddCircle(Vec2 center, float radius, SDL_Color color) {
    AddRoundedRect(center.x - radius, center.y - radius, 2 * radius, 2 * radius, radius, color);
}

void Geometry::AddSegment(Vec2 a, Vec2 b, float halfWidth, SDL_Color color) {
    const Vec2 d = (b - a).Normalized();
    // Without a direction there is no normal to widen along.
    if (d.x == 0 && d.y == 0) return;
    const Vec2 n{-d.y, d.x};
    // Width 3 gives a core of 1 and an edge of 2 either side. At width 1 or less the core is 0 and
    // just the two fading strips have any area.
    const float core = std::max(0.0f, halfWidth - kFringe / 2);
    const float edge = halfWidth + kFringe / 2;
    const int a0 = Vertex(a + n * edge, Transparent(color));
    const int a1 = Vertex(a + n * core, color);
    const int a2 = Vertex(a - n * core, color);
    const int a3 = Vertex(a - n * edge, Transparent(color));
    const int b0 = Vertex(b + n * edge, Transparent(color));
    const int b1 = Vertex(b + n * core, color);
    const int b2 = Vertex(b - n * core, color);
    const int b3 = Vertex(b - n * edge, Transparent(color));
    // Three strips along the segment, fade, core and fade, each split into two triangles.
    for (auto [p, q, r, s] :
         {std::array<int, 4>{a0, a1, b1, b0}, std::array<int, 4>{a1, a2, b2, b1},
          std::array<int, 4>{a2, a3, b3, b2}}) {
        indices_.insert(indices_.end(), {p, q, r, p, r, s});
    }
}

void Geometry::AddPolyline(const std::vector<Vec2>& points, float width, SDL_Color color,
                           bool roundJoints) {
    if (points.size() < 2 || width <= 0) return;
    const float half = width / 2;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        AddSegment(points[i], points[i + 1], half, color);
    if (!roundJoints) return;
    // Inner points only: circles fill the gap on the outside of a bend, while both ends stay flat.
    for (size_t i = 1; i + 1 < points.size(); ++i) AddCircle(points[i], half, color);
}

}  // namespace engine
