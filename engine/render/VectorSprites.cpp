#include "engine/render/VectorSprites.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

VectorSprites::~VectorSprites() {
    for (auto& [key, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

bool VectorSprites::IsVector(const std::string& name) {
    // The match is case-sensitive, and a bare ".svg" does not count.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0;
}

int VectorSprites::RasterSide(int pixels) {
    pixels = std::clamp(pixels, 1, 4096);
    const int step = pixels <= 64 ? 4 : pixels <= 256 ? 8 : 16;
    return std::min(4096, (pixels + step - 1) / step * step);
}

SDL_Texture* VectorSprites::Get(const std::string& path, int width, int height) {
    // A sprite that grows or shrinks on screen asks for a new size every frame; rasterising
    // each (a file read and a vector render, a few ms) stalled the frame. Sizes in steps share
    // one texture, drawn smoothly scaled to the box.
    width = RasterSide(width);
    height = RasterSide(height);
    const Key key{path,
                  static_cast<std::uint32_t>(width) << 16 | static_cast<std::uint32_t>(height)};
    ++clock_;
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = clock_;
        return it->second.texture;
    }
    if (failed_.count(path)) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
    if (file) SDL_RWclose(file);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(target_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error("Render: cannot rasterise " + path + ": " + IMG_GetError());
        failed_[path] = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++created_;
    textures_[key] = {texture, clock_};
    Trim();
    return texture;
}

int VectorSprites::TakeCreated() {
    return std::exchange(created_, 0);
}

// Runs after an insertion; the new entry has the highest stamp, so it is not the one dropped.
void VectorSprites::Trim() {
    while (textures_.size() > kMaxTextures) {
        auto oldest = std::min_element(textures_.begin(), textures_.end(), [](auto& a, auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        SDL_DestroyTexture(oldest->second.texture);
        textures_.erase(oldest);
    }
}

}  // namespace engine
