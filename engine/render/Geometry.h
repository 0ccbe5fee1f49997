#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangle lists for SDL_RenderGeometry, in screen pixels. Every shape carries a one-pixel
// fringe that fades to transparent, which smooths its edges without multisampling.
class Geometry {
  public:
    void Clear();
    bool empty() const { return indices_.empty() && fills_.empty(); }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    // Plain rectangles' insides as rectangle fills rather than triangles: the software
    // renderer blends every triangle through a scratch surface the size of its bounding box,
    // so large triangles cost many times their area there.
    void SetFillRects(bool on) { fillRects_ = on; }
    // A rectangle fill drawn after the triangles before index position `afterIndex`.
    struct Fill {
        size_t afterIndex;
        SDL_FRect rect;
        SDL_Color color;
    };
    const std::vector<Fill>& fills() const { return fills_; }

    // Rectangle with corners of the given radius (clamped to half the shorter side; a square
    // with radius >= side / 2 is a circle).
    void AddRoundedRect(float x, float y, float w, float h, float radius, SDL_Color color);
    void AddCircle(Vec2 center, float radius, SDL_Color color);
    // Polyline, round-jointed unless the caller draws the joints itself.
    void AddPolyline(const std::vector<Vec2>& points, float width, SDL_Color color,
                     bool roundJoints = true);

  private:
    // Convex outline (counter-clockwise or clockwise) filled from its centroid, with fringe.
    void AddConvex(const std::vector<Vec2>& outline, Vec2 center, SDL_Color color,
                   bool insideAsFill = false);
    void AddSegment(Vec2 a, Vec2 b, float halfWidth, SDL_Color color);
    int Vertex(Vec2 p, SDL_Color c);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Fill> fills_;
    bool fillRects_ = false;
};

}  // namespace engine
