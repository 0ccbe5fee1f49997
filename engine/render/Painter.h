#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Weak.h"

namespace engine {

// Rectangles are in canvas units (the 720 x 1280 reference canvas, y up); the renderer maps
// them to the screen.

// A filled rectangle, shape or picture. sprite: "" a plain rectangle, "@circle", "@rounded:R",
// "@gradient:#rrggbb", or a PNG or SVG path under the assets folder.
struct ImageDraw {
    Rect canvas;
    Color color;      // as set: a gradient's top colour
    Color shade;      // the colour drawn (darker on a button held down)
    float alpha = 1;  // with the canvas groups above
    const std::string* sprite = nullptr;
    float fill = 1;  // below 1: only the left part that much of the width
    bool preserveAspect = false;
};

// Rasterises a text at a font size in pixels into white glyphs (the caller owns the surface).
class TextRaster {
  public:
    virtual ~TextRaster() = default;
    virtual SDL_Surface* Rasterise(int pixelSize) const = 0;
};

// Ink (across only): the inked rows' middle on the box's.
enum class TextAlign : std::uint8_t { Start, Middle, End, Ink };

// A text, kept rasterised between frames under key while its owner lives (life) and its
// version stays.
struct TextDraw {
    const void* key = nullptr;
    const LifeToken* life = nullptr;
    std::uint64_t version = 0;
    Rect own;     // in its parent, for the scale it is drawn at
    Rect canvas;  // where it is drawn
    int fontSize = 0;
    Color color;
    float alpha = 1;
    TextAlign alignX = TextAlign::Start;  // left, centre, right
    TextAlign alignY = TextAlign::Start;  // top, middle, bottom, ink
    const TextRaster* raster = nullptr;
};

// What a layer draws with, in order: later on top.
class Painter {
  public:
    virtual ~Painter() = default;
    virtual void DrawImage(const ImageDraw& image) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    // Narrows the clip to a canvas rectangle until PopClip; false (and nothing to pop) when
    // nothing of it is left to draw in.
    virtual bool PushClip(const Rect& canvas) = 0;
    virtual void PopClip() = 0;
    // A polyline through world points, width in world units.
    virtual void DrawLine(const std::vector<Vec3>& points, float width, Color color) = 0;
};

}  // namespace engine
