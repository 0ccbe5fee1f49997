#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Plain tiles of one colour each, opaque and without an alpha channel, for a software renderer
// to draw translucent fills with: copied with the fill's alpha as modulation they are blended
// by its per-surface alpha blitter, in under half the time of its blended fill (which divides
// every channel of every pixel). The tiles of colours not used for a while are dropped.
class FillTiles {
  public:
    static constexpr int kSide = 128;
    static constexpr std::size_t kMaxTiles = 16;

    FillTiles() = default;
    ~FillTiles();
    FillTiles(const FillTiles&) = delete;
    FillTiles& operator=(const FillTiles&) = delete;

    // A kSide x kSide tile of the colour (its alpha ignored) for the target; null when it cannot
    // be made.
    SDL_Texture* Get(SDL_Renderer* target, SDL_Color color);
    // Ends a frame: beyond kMaxTiles, the least recently used tiles the frame did not use go.
    void EndFrame();
    std::size_t size() const { return tiles_.size(); }

  private:
    struct Tile {
        std::uint32_t rgb = 0;
        SDL_Renderer* owner = nullptr;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::vector<Tile> tiles_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
