#include "engine/render/FillTiles.h"

#include <algorithm>

namespace engine {

FillTiles::~FillTiles() {
    for (Tile& tile : tiles_) SDL_DestroyTexture(tile.texture);
}

SDL_Texture* FillTiles::Get(SDL_Renderer* target, SDL_Color color) {
    const std::uint32_t rgb =
        (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    for (Tile& tile : tiles_)
        if (tile.rgb == rgb && tile.owner == target) {
            tile.lastUsed = frame_;
            return tile.texture;
        }
    // Streaming: the software renderer would run-length encode a static texture without alpha,
    // and encode it again whenever the copies go to another target.
    SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
    if (!texture) return nullptr;
    const std::vector<Uint32> texels(static_cast<std::size_t>(kSide) * kSide, 0xff000000u | rgb);
    SDL_UpdateTexture(texture, nullptr, texels.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    tiles_.push_back({rgb, target, texture, frame_});
    return texture;
}

void FillTiles::EndFrame() {
    while (tiles_.size() > kMaxTiles) {
        auto oldest = std::min_element(tiles_.begin(), tiles_.end(),
                                       [](auto& a, auto& b) { return a.lastUsed < b.lastUsed; });
        if (oldest->lastUsed == frame_) break;  // all in use this frame
        SDL_DestroyTexture(oldest->texture);
        tiles_.erase(oldest);
    }
    ++frame_;
}

}  // namespace engine
