#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/ShapeCache.h"

namespace engine {

class Canvas;
class Image;
class Label;
class LineRenderer;
class Node;
class SceneManager;

// Draws the loaded scenes onto an SDL renderer (a window's, or a software one on a surface):
// root canvases and line renderers by sorting order, each canvas in hierarchy order (later
// siblings on top). Images name their sprite: "" a plain rectangle, "@circle", "@rounded:R"
// (corner radius R canvas units), "@gradient:#rrggbb" (top = the colour, bottom = this), or
// a PNG path under the assets folder. Labels are rasterised once per text/size/width change,
// circles and rounded rectangles once per pixel size (ShapeCache), and tinted at draw time.
class Renderer {
  public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Camera& camera() { return camera_; }
    // One frame at the given output size (pixels); does not present.
    void Draw(SceneManager& scenes, int width, int height);

    // Textures made in the last Draw (labels rasterised, sprites loaded): the cache at work.
    int texturesCreated() const { return texturesCreated_; }
    size_t cachedLabels() const { return labels_.size(); }
    const ShapeCache& shapes() const { return shapes_; }

    static constexpr const char* kCircle = "@circle";
    static std::string Rounded(float radius);
    static std::string Gradient(const std::string& bottomHex);

  private:
    static bool IsSoftware(SDL_Renderer* target);

    struct LabelTexture {
        Weak<Label> label;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    void DrawNode(const Node& node);
    void DrawImage(Image& image);
    void DrawLabel(Label& label);
    void DrawLine(const LineRenderer& line);
    void DrawShape(const SDL_Rect& box, float radius, SDL_Color color);
    void Flush(SDL_Texture* texture = nullptr);
    SDL_Texture* Sprite(const std::string& name);
    SDL_Texture* GradientTexture(Color top, const std::string& bottomHex, const SDL_FRect& r);
    SDL_FRect ToScreen(const struct Rect& canvasRect) const;
    void SweepLabels();

    SDL_Renderer* target_;
    Camera camera_;
    Geometry geometry_;
    ShapeCache shapes_;
    float scale_ = 1;
    Vec2 origin_{};
    int texturesCreated_ = 0;
    std::unordered_map<const Label*, LabelTexture> labels_;
    std::map<std::string, SDL_Texture*> sprites_;
};

}  // namespace engine
