#include "engine/render/ShapeSlices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/ShapeCache.h"

namespace engine {

ShapeSlices::Plan ShapeSlices::For(int width, int height, float radius) {
    Plan plan;
    plan.textureWidth = width;
    plan.textureHeight = height;
    if (width < 1 || height < 1) return plan;
    if (width * height < kMinArea) {
        plan.pieces.push_back({{0, 0, width, height}, {0, 0, width, height}, false});
        return plan;
    }
    const int most = std::min(width, height);
    const float r = std::clamp(static_cast<int>(std::lround(radius * 2)), 0, most) / 2.0f;
    // Every pixel the outline crosses lies within c of two sides; the rest is covered.
    const int c = static_cast<int>(std::ceil(r)) + 1;
    if (width >= 2 * c && height >= 2 * c) {
        // A corner's pixels depend on the radius alone: the texture is the corners, close up.
        plan.textureWidth = plan.textureHeight = 2 * c;
        const int right = width - c, bottom = height - c;
        plan.pieces = {{{0, 0, c, c}, {0, 0, c, c}, false},
                       {{right, 0, c, c}, {c, 0, c, c}, false},
                       {{0, bottom, c, c}, {0, c, c, c}, false},
                       {{right, bottom, c, c}, {c, c, c, c}, false}};
        if (width > 2 * c) {
            plan.pieces.push_back({{c, 0, width - 2 * c, c}, {}, true});
            plan.pieces.push_back({{c, bottom, width - 2 * c, c}, {}, true});
        }
        if (height > 2 * c) plan.pieces.push_back({{0, c, width, height - 2 * c}, {}, true});
        return plan;
    }
    // A circle or a pill: bands of rows, each with the span that all its rows cover wholly
    // (that of the row farthest from the middle, the shape being convex) as one solid piece.
    const int bands = std::clamp(height / 32, 1, 8);
    for (int b = 0; b < bands; ++b) {
        const int y0 = height * b / bands, y1 = height * (b + 1) / bands;
        if (y1 <= y0) continue;
        const float middle = height / 2.0f;
        const int far = std::abs(y0 + 0.5f - middle) >= std::abs(y1 - 0.5f - middle) ? y0 : y1 - 1;
        // The first wholly covered column, by halves: coverage only grows towards the middle,
        // and this runs for every band of every such shape in every frame.
        int x0 = 0, x1 = (width + 1) / 2;
        while (x0 < x1) {
            const int x = (x0 + x1) / 2;
            if (ShapeCache::Coverage(x, far, width, height, radius) < 255)
                x0 = x + 1;
            else
                x1 = x;
        }
        const int rows = y1 - y0;
        if (2 * x0 >= width) {
            plan.pieces.push_back({{0, y0, width, rows}, {0, y0, width, rows}, false});
            continue;
        }
        if (x0 > 0) {
            plan.pieces.push_back({{0, y0, x0, rows}, {0, y0, x0, rows}, false});
            plan.pieces.push_back({{width - x0, y0, x0, rows}, {width - x0, y0, x0, rows}, false});
        }
        plan.pieces.push_back({{x0, y0, width - 2 * x0, rows}, {}, true});
    }
    return plan;
}

}  // namespace engine
