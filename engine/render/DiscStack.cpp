/*
 * Blends a list of concentric discs into a single texture and keeps the results keyed by the exact
 * list of sides and colours. Get looks a stack up or builds it through Composite and stamps it
 * with the current frame number; EndFrame uses those stamps to choose what to drop and then
 * advances the number. It has to be called once a frame for the ages to mean anything.
 */
#include "engine/render/DiscStack.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeCache.h"

namespace engine {

DiscStack::~DiscStack() {
    // The renderer must still exist here, because SDL_DestroyRenderer frees its textures itself.
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
}

void DiscStack::Composite(const std::vector<Disc>& discs, std::vector<std::uint32_t>& out) {
    const int side = discs.empty() ? 0 : discs.front().side;
    // Rounding up covers the middle row and column of an odd side: with side 5, half is 3 and
    // pixel 2 mirrors onto itself.
    out.assign(static_cast<std::size_t>(side) * side, 0);
    // Concentric and centred: one quarter is computed and mirrored.
    const int half = (side + 1) / 2;
    const float centre = side / 2.0f;
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x) {
            float premultiplied[3] = {0, 0, 0}, alpha = 0;
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            const float distance2 = dx * dx + dy * dy;
            for (const Disc& disc : discs) {
                const float r = disc.side / 2.0f;
                int coverage;
                // ShapeCache::Coverage of a disc: whole within r - 0.5 of its centre, none
                // beyond r + 0.5, computed only between.
                if (distance2 <= (r - 0.5f) * (r - 0.5f) && r >= 0.5f) {
                    coverage = 255;
                } else if (distance2 >= (r + 0.5f) * (r + 0.5f)) {
                    coverage = 0;
                } else {
                    // Moves the pixel into the smaller disc's own box. With an outer side of 10
                    // and a disc of 6 the inset is 2, so pixel 3 becomes 1. An odd difference
                    // would put the disc half a pixel off centre, which Fits rules out.
                    const int inset = (side - disc.side) / 2;
                    coverage = ShapeCache::Coverage(x - inset, y - inset, disc.side, disc.side, r);
                }
                if (coverage == 0) continue;
                // The texel the shape's own texture has, blended over what is below.
                const float a = ((coverage * disc.color.a + 127) / 255) / 255.0f;
                // Colours are summed already multiplied by alpha, so each disc fades what lies
                // below by the same 1 - a in colour and alpha alike.
                premultiplied[0] = premultiplied[0] * (1 - a) + disc.color.r * a;
                premultiplied[1] = premultiplied[1] * (1 - a) + disc.color.g * a;
                premultiplied[2] = premultiplied[2] * (1 - a) + disc.color.b * a;
                alpha = alpha * (1 - a) + a;
            }
            std::uint32_t texel = 0;
            // The texture holds plain colour, so alpha is divided out again: a single disc of red
            // 200 at alpha 0.5 accumulates 100 and comes back as 200. Untouched pixels stay 0 and
            // avoid a division by zero.
            if (alpha > 0) {
                auto channel = [&](float v) {
                    return static_cast<std::uint32_t>(std::clamp(std::lround(v / alpha), 0L, 255L));
                };
                texel = (static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24) |
                        (channel(premultiplied[0]) << 16) | (channel(premultiplied[1]) << 8) |
                        channel(premultiplied[2]);
            }
            const int mx = side - 1 - x, my = side - 1 - y;
            out[static_cast<std::size_t>(y) * side + x] = texel;
            out[static_cast<std::size_t>(y) * side + mx] = texel;
            out[static_cast<std::size_t>(my) * side + x] = texel;
            out[static_cast<std::size_t>(my) * side + mx] = texel;
        }
}

// The cache keeps ownership of the texture. It stays valid until EndFrame at the least, which
// drops none that the current frame used.
SDL_Texture* DiscStack::Get(const std::vector<Disc>& discs) {
    if (discs.empty() || discs.front().side < 1 || discs.front().side > 4096) return nullptr;
    for (Entry& e : entries_)
        if (e.discs == discs) {
            e.lastUsed = frame_;
            return e.texture;
        }
    const int side = discs.front().side;
    SDL_Texture* texture =
        SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) return nullptr;
    std::vector<std::uint32_t> texels;
    Composite(discs, texels);
    SDL_UpdateTexture(texture, nullptr, texels.data(), side * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entries_.push_back({discs, texture, frame_});
    ++created_;
    return texture;
}

void DiscStack::EndFrame() {
    while (entries_.size() > kMaxStacks) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](auto& a, auto& b) { return a.lastUsed < b.lastUsed; });
        // If even the oldest was used this frame, all of them were, so the list may stay above
        // kMaxStacks rather than rebuild the same stacks every frame.
        if (oldest->lastUsed == frame_) break;
        SDL_DestroyTexture(oldest->texture);
        entries_.erase(oldest);
    }
    ++frame_;
}

}  // namespace engine
