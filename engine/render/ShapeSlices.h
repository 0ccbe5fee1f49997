#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// A large opaque rounded rectangle or circle cut into the pieces a software renderer draws
// fastest: the parts its outline crosses, copied from the shape's texture, and the rectangles it
// covers wholly, which are plain stores (a blend with a per-pixel alpha costs five or more
// times as much).
// A rounded rectangle whose corners leave room between them is drawn from a texture of its
// corners only (2c x 2c, c the corner's side): every size with that radius shares it, and
// shapes that grow or shrink in an animation make no new texture.
class ShapeSlices {
  public:
    struct Piece {
        SDL_Rect dst;  // within the shape's box, from its top left
        SDL_Rect src;  // within the texture; unused for a solid piece
        bool solid;    // wholly covered: the colour itself
    };
    struct Plan {
        int textureWidth = 0, textureHeight = 0;  // the texture to make at the same radius
        std::vector<Piece> pieces;                // each pixel of the box in exactly one
    };

    // Below this many pixels a shape is one copy: each piece is a command of its own, and a
    // software renderer spends about as long on a command as on blending a few thousand pixels.
    static constexpr int kMinArea = 20000;

    // The pieces of a width x height shape of the given radius (clamped and kept to half pixels
    // as ShapeCache does); one copy of the whole texture for a small shape.
    static Plan For(int width, int height, float radius);
};

}  // namespace engine
