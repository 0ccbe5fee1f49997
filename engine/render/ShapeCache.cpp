/*
 * Draws rounded rectangles into textures on the CPU and keeps them by size, radius and colour. Get
 * looks a shape up, has Make build it on a miss and stamps it with the current frame number; Make
 * fills a surface and shapes its corners with Coverage. EndFrame belongs after each frame's
 * drawing, as it evicts by those stamps and then advances the number. The cache owns the textures,
 * so a pointer from Get should not be kept across frames.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Radius in half pixels, clamped to the shape.
int HalfPixels(int width, int height, float radius) {
    const int most = std::min(width, height);
    // Counted in halves, the largest radius equals the whole shorter side. A radius of 2.3 gives
    // lround(4.6) = 5, that is 2.5 pixels.
    return std::clamp(static_cast<int>(std::lround(radius * 2)), 0, most);
}

// The fields cannot overlap: Get refuses sides above 65535, and radius2 is no more than the
// shorter side, so height and radius2 fit 16 bits each.
std::uint64_t ShapeKey(int width, int height, int radius2) {
    return (static_cast<std::uint64_t>(width) << 32) | (static_cast<std::uint64_t>(height) << 16) |
           static_cast<std::uint64_t>(radius2);
}

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* target, bool bakeColors, std::int64_t pixelBudget)
    : target_(target), bake_(bakeColors), budget_(pixelBudget) {}

// Must run while the SDL renderer still exists, because destroying that frees its textures too.
ShapeCache::~ShapeCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

int ShapeCache::SharedSide(int side) {
    if (side <= 32) return side;
    int step = 1;
    while (step * 32 <= side) step *= 2;  // side / 32 < step <= side / 16
    // A side of 101 ends with step 4 and gives 104 / 4 * 4 = 104, so 101 to 104 share one size.
    return (side + step - 1) / step * step;
}

std::uint8_t ShapeCache::Coverage(int x, int y, int width, int height, float radius) {
    const float r = HalfPixels(width, height, radius) / 2.0f;
    // Signed distance from the pixel's centre to the outline, negative inside.
    const float qx = std::abs(x + 0.5f - width / 2.0f) - (width / 2.0f - r);
    const float qy = std::abs(y + 0.5f - height / 2.0f) - (height / 2.0f - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    const float outside = std::sqrt(ox * ox + oy * oy);  // not hypot: this runs per texel
    const float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
    return static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255));
}

SDL_Texture* ShapeCache::Get(int width, int height, float radius, SDL_Color color) {
    if (width < 1 || height < 1 || width > 0xffff || height > 0xffff) return nullptr;
    const int radius2 = HalfPixels(width, height, radius);
    const SDL_Color baked = bake_ ? color : SDL_Color{255, 255, 255, 255};
    const Key key{ShapeKey(width, height, radius2), (std::uint32_t{baked.r} << 24) |
                                                        (std::uint32_t{baked.g} << 16) |
                                                        (std::uint32_t{baked.b} << 8) | baked.a};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        // A failed Make is stored as null as well, so the same shape is not tried again until it
        // is evicted, and its pixels count meanwhile.
        entry.texture = Make(width, height, radius2 / 2.0f, baked);
        entry.pixels = static_cast<std::int64_t>(width) * height;
        pixels_ += entry.pixels;
        it = entries_.emplace(key, entry).first;
    }
    it->second.lastUsed = frame_;
    SDL_Texture* texture = it->second.texture;
    // The white texture is shared by all colours, so the tint is set on each call. Copy it before
    // asking for the same shape in another colour.
    if (texture && !bake_) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }
    return texture;
}

SDL_Texture* ShapeCache::Make(int width, int height, float radius, SDL_Color color) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    SDL_FillRect(surface, nullptr, (Uint32{color.a} << 24) | rgb);
    // Only the corner squares differ from the solid colour, and the four corners mirror one
    // another: one quarter is computed. Along a row the coverage only grows towards the centre,
    // so the rest of the row is solid once a texel is.
    const int corner = std::min(static_cast<int>(std::ceil(radius)) + 1, std::min(width, height));
    // Rounding up includes the middle column of an odd width: 5 gives 3, and column 2 mirrors onto
    // itself.
    const int quarterW = std::min(corner, (width + 1) / 2);
    const int quarterH = std::min(corner, (height + 1) / 2);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by width.
    const int stride = surface->pitch / 4;
    for (int y = 0; y < quarterH; ++y) {
        Uint32* top = pixels + y * stride;
        Uint32* bottom = pixels + (height - 1 - y) * stride;
        for (int x = 0; x < quarterW; ++x) {
            // Adding 127 rounds to nearest: coverage 140 at alpha 128 gives 18047 / 255 = 70.
            const Uint32 a = (Coverage(x, y, width, height, radius) * color.a + 127) / 255;
            if (a == color.a) break;
            const Uint32 texel = (a << 24) | rgb;
            top[x] = top[width - 1 - x] = bottom[x] = bottom[width - 1 - x] = texel;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++created_;
    return texture;
}

void ShapeCache::EndFrame() {
    created_ = 0;
    if (pixels_ > budget_) {
        std::vector<std::pair<std::uint64_t, Key>> idle;  // last used, key
        // Shapes used in this frame are not candidates, so the cache stays over budget when a
        // single frame needs more than that.
        for (const auto& [key, entry] : entries_)
            if (entry.lastUsed != frame_) idle.emplace_back(entry.lastUsed, key);
        std::sort(idle.begin(), idle.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [used, key] : idle) {
            if (pixels_ <= budget_) break;
            auto it = entries_.find(key);
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            pixels_ -= it->second.pixels;
            entries_.erase(it);
        }
    }
    // Advanced last, since the test for idle shapes compares against the number Get stamped during
    // this frame.
    ++frame_;
}

}  // namespace engine
