#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/DiscStack.h"
#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/VectorSprites.h"

namespace engine {

class SceneManager;

// Draws the shown layers (Layer: the UI's root canvases, the lines) onto an SDL renderer (a
// window's, or a software one on a surface) by sorting order; each layer hands it what to draw
// as a list of primitives (Painter), later on top. Images name their sprite: "" a plain
// rectangle, "@circle", "@rounded:R" (corner radius R canvas units), "@gradient:#rrggbb" (top =
// the colour, bottom = this), or a PNG or SVG path under the assets folder (an SVG rasterised
// at the size it is drawn). Texts are rasterised at the output's pixel size once per
// text/size/width change (a label whose size is animating is a scaled copy until it settles),
// circles and rounded rectangles once per pixel size (ShapeCache). The software renderer gets
// textures in their final colour (modulated copies leave its fast blitter); elsewhere they are
// white and tinted at draw time.
class Renderer final : private Painter {
  public:
    // opaqueFormat: the pixel format of the target (a window's surface, for the software
    // renderer): opaque textures are made in it, so that the software renderer copies them
    // with a plain copy instead of converting every pixel.
    explicit Renderer(SDL_Renderer* target, Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Camera& camera() { return camera_; }
    // One frame at the given output size (pixels); does not present.
    void Draw(SceneManager& scenes, int width, int height);
    // The same frame drawn in bands of rows onto a target only a band tall (a capture that
    // holds one band at a time): Record, then DrawBand for each of Bands (each band whole,
    // the frame shifted up by its top), then FinishFrame. Pixels as Draw makes them.
    void Record(SceneManager& scenes, int width, int height);
    std::vector<std::pair<int, int>> Bands(int rows) const { return list_.Bands(rows); }
    void DrawBand(int top);
    void FinishFrame();

    // Textures made in the last Draw (labels rasterised, sprites loaded): the cache at work.
    int texturesCreated() const { return texturesCreated_; }
    size_t cachedLabels() const { return labels_.size(); }
    const ShapeCache& shapes() const { return shapes_; }
    // Pixels redrawn by the last Draw: with damage tracking (the software renderer) only what
    // changed since the frame before, else the whole target.
    std::int64_t pixelsDrawn() const { return pixelsDrawn_; }
    // Of those, the pixels of what lies under a full-screen dimmer drawn again into its kept
    // texture (-1: no dimmer, drawn layer by layer).
    std::int64_t backdropPixels() const { return list_.backdropPixels(); }
    void SetDamageTracking(bool on) { trackDamage_ = on; }
    // A renderer that draws now and then (a capture) keeps no white masks of its labels beside
    // their textures: a label whose colour changes is rasterised again instead of recoloured.
    void SetKeepTextMasks(bool keep) { keepTextMasks_ = keep; }

    static constexpr const char* kCircle = "@circle";
    // Text larger than this on screen is a scaled copy (a glyph this tall fills a 4K screen).
    static constexpr int kMaxTextPixelSize = 2048;
    static std::string Rounded(float radius);
    static std::string Gradient(const std::string& bottomHex);

  private:
    static bool IsSoftware(SDL_Renderer* target);

    struct LabelTexture {
        const void* key = nullptr;
        std::weak_ptr<void> life;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int rasterSize = 0;           // font size in pixels the texture was drawn at
        float lastScale = 0;          // pixels per canvas unit in the previous frame
        SDL_Surface* mask = nullptr;  // white glyphs, kept to recolour a baked texture
        std::uint32_t bakedRgb = 0xffffff;
        // The inked rows' middle, in raster pixels from the top; below 0: not measured.
        float inkMiddle = -1;
    };

    void DrawImage(const ImageDraw& image) override;
    void DrawText(const TextDraw& text) override;
    bool PushClip(const Rect& canvas) override;
    void PopClip() override;
    void DrawLine(const std::vector<Vec3>& points, float width, Color color) override;
    void RasteriseLabel(const TextRaster& raster, LabelTexture& entry, int pixelSize,
                        std::uint32_t rgb, bool recoloured = false, bool measureInk = false);
    // The middle of the rows of glyphs that hold any ink; the surface's middle without ink.
    static float InkMiddle(const SDL_Surface& glyphs);
    static void Tint(const SDL_Surface& glyphs, std::uint32_t rgb, std::uint32_t* out,
                     int outStride);
    void BakeLabelColor(LabelTexture& entry, std::uint32_t rgb);
    static void Release(LabelTexture& entry);
    void DrawShape(const SDL_Rect& box, float radius, SDL_Color color);
    // Circles drawn one after another on one centre, each within the first, are held back and
    // drawn as one stack (DiscStack) by the next draw of anything else.
    bool JoinStack(const SDL_Rect& box, SDL_Color color);
    void DrawStack();
    void Flush(SDL_Texture* texture = nullptr);
    SDL_Texture* Sprite(const std::string& name);
    void DrawGradient(Color top, const std::string& bottomHex, const SDL_FRect& r, Uint8 alpha);
    SDL_Texture* GradientTexture(Color top, const std::string& bottomHex, int w, int h);
    static constexpr int kGradientTile = 32;
    SDL_FRect ToScreen(const Rect& canvasRect) const;
    void SweepLabels();

    SDL_Renderer* target_;
    Uint32 opaqueFormat_;
    Camera camera_;
    Geometry geometry_;
    ShapeCache shapes_;
    VectorSprites vectors_;
    DiscStack stacks_;
    std::vector<DiscStack::Disc> stack_;  // held back, the first outermost
    SDL_Rect stackBox_{}, stackClip_{};
    int width_ = 0, height_ = 0;
    float scale_ = 1;
    Vec2 origin_{};
    void SetClip(const SDL_Rect& clip) {
        clip_ = clip;
        list_.SetClip(clip);
    }
    DrawList list_;
    bool trackDamage_ = false;
    bool keepTextMasks_ = true;
    std::int64_t pixelsDrawn_ = 0;
    SDL_Rect clip_{};  // the clip in force (the letterbox, narrowed by masks)
    int texturesCreated_ = 0;
    std::unordered_map<const void*, LabelTexture> labels_;
    std::vector<SDL_Rect> clips_;  // the clips PushClip narrowed, to restore
    std::map<std::string, SDL_Texture*> sprites_;
};

}  // namespace engine
