#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace engine {

// SVG sprites rasterised at the pixel size they are drawn at, so they stay sharp at any window
// size; one texture per file and size, the least recently used dropped past a budget.
class VectorSprites {
  public:
    static constexpr std::size_t kMaxTextures = 48;

    explicit VectorSprites(SDL_Renderer* target) : target_(target) {}
    ~VectorSprites();
    VectorSprites(const VectorSprites&) = delete;
    VectorSprites& operator=(const VectorSprites&) = delete;

    static bool IsVector(const std::string& name);
    // The side a sprite drawn `pixels` wide is rasterised at: rounded up to a step of 4, 8 or
    // 16 pixels as it grows, so that an animated size reuses a few textures.
    static int RasterSide(int pixels);
    // The file at path rasterised to width x height pixels; null when it cannot be read (logged
    // once per file).
    SDL_Texture* Get(const std::string& path, int width, int height);
    // Textures made since the last call.
    int TakeCreated();
    std::size_t size() const { return textures_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::pair<std::string, std::uint32_t>;

    void Trim();

    SDL_Renderer* target_;
    std::map<Key, Entry> textures_;
    std::map<std::string, bool> failed_;
    std::uint64_t clock_ = 0;
    int created_ = 0;
};

}  // namespace engine
