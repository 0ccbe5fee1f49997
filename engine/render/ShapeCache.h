#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace engine {

// Rounded rectangles (a circle is a square with half its side as radius) of whole-pixel sizes,
// their edges antialiased in the alpha channel, made once and copied. A software renderer
// copies such a texture many times faster than it blends the shape's triangles, and faster
// still when the copy needs no colour or alpha modulation: there the colour is baked into the
// texture (one per colour). Elsewhere the texture is white and tinted at draw time.
// Shapes not used in the latest frame are dropped, least recently used first, once the cache
// holds more than its pixel budget.
class ShapeCache {
  public:
    static constexpr std::int64_t kDefaultPixelBudget = 1'000'000;  // 4 MB of texels

    ShapeCache(SDL_Renderer* target, bool bakeColors,
               std::int64_t pixelBudget = kDefaultPixelBudget);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The shape's texture in the given colour, ready to copy 1:1 (width x height pixels;
    // radius clamped to half the shorter side and kept to half pixels); null when a side is
    // outside 1..65535 or SDL cannot make it.
    SDL_Texture* Get(int width, int height, float radius, SDL_Color color);
    // Ends a frame: trims the shapes beyond the budget that the frame did not use.
    void EndFrame();

    bool bakesColors() const { return bake_; }
    std::size_t size() const { return entries_.size(); }
    std::int64_t pixels() const { return pixels_; }
    // Textures made since the last EndFrame.
    int created() const { return created_; }

    // A side rounded up to a step of about 1/16 of it (whole pixels up to 32): the texture
    // size to draw a shape of that side from when the renderer scales smoothly.
    static int SharedSide(int side);

    // Coverage (0..255) of pixel (x, y) by the shape: one pixel of linear fade across the edge.
    static std::uint8_t Coverage(int x, int y, int width, int height, float radius);

  private:
    struct Key {
        std::uint64_t shape;
        std::uint32_t color;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.shape ^
                                              (std::uint64_t{k.color} * 0x9e3779b97f4a7c15u));
        }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        std::int64_t pixels = 0;
    };

    SDL_Texture* Make(int width, int height, float radius, SDL_Color color);

    SDL_Renderer* target_;
    bool bake_;
    std::int64_t budget_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 1;
    int created_ = 0;
};

}  // namespace engine
