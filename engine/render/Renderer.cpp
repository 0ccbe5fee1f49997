#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Layer.h"
#include "engine/render/ShapeSlices.h"

namespace engine {
namespace {

// Rounds to the nearest step after clamping, so 0.5 becomes 128 and values above 1 become 255. The
// extra alpha multiplies the colour's own.
SDL_Color ToSdl(Color c, float alpha) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// The configured assets folder wins if it holds the file; otherwise the source tree's path is
// returned without checking, so a missing file shows up when it is loaded.
std::string AssetFile(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::path(name).is_absolute()) return name;
    if (!Paths::AssetsPath().empty()) {
        const fs::path p = fs::path(Paths::AssetsPath()) / name;
        if (fs::exists(p, ec)) return p.string();
    }
    return (fs::path(HARF_SOURCE_DIR) / "assets" / name).string();
}

}  // namespace

// The number is read back by DrawImage, which skips the nine characters of the prefix; a radius of
// 12 gives "@rounded:12.000000".
std::string Renderer::Rounded(float radius) {
    return "@rounded:" + std::to_string(radius);
}

std::string Renderer::Gradient(const std::string& bottomHex) {
    return "@gradient:" + bottomHex;
}

// A failed query counts as not software, which selects white textures tinted at draw time.
bool Renderer::IsSoftware(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(target, &info) == 0 && info.name &&
           std::string(info.name) == "software";
}

// The software renderer copies unmodulated textures on a fast path: shapes there carry their
// colour in the texture.
Renderer::Renderer(SDL_Renderer* target, Uint32 opaqueFormat)
    : target_(target),
      opaqueFormat_(opaqueFormat),
      shapes_(target, IsSoftware(target)),
      vectors_(target),
      stacks_(target),
      list_(opaqueFormat, IsSoftware(target)),
      trackDamage_(IsSoftware(target)) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    if (IsSoftware(target_)) geometry_.SetFillRects(true);
}

// The target must still exist here, since the textures belong to it. Failed loads are stored as
// null in sprites_ and are skipped.
Renderer::~Renderer() {
    for (auto& [label, entry] : labels_) Release(entry);
    for (auto& [name, texture] : sprites_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_FRect Renderer::ToScreen(const Rect& r) const {
    return {origin_.x + r.x * scale_, origin_.y + (Camera::kCanvasHeight - r.yMax()) * scale_,
            r.width * scale_, r.height * scale_};
}

void Renderer::Draw(SceneManager& scenes, int width, int height) {
    Record(scenes, width, height);
    pixelsDrawn_ = list_.Replay(target_, trackDamage_);
    FinishFrame();
}

void Renderer::DrawBand(int top) {
    const SDL_Rect shifted{0, -top, width_, height_};
    SDL_RenderSetViewport(target_, &shifted);
    pixelsDrawn_ = list_.Replay(target_, false);
    SDL_RenderSetViewport(target_, nullptr);
}

void Renderer::FinishFrame() {
    SweepLabels();
    texturesCreated_ += shapes_.created() + stacks_.TakeCreated();
    shapes_.EndFrame();
    stacks_.EndFrame();
}

void Renderer::Record(SceneManager& scenes, int width, int height) {
    texturesCreated_ = 0;
    width_ = width;
    height_ = height;
    camera_.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    scale_ = camera_.canvasScale();
    origin_ = camera_.canvasOrigin();
    list_.Begin(width, height);

    static_cast<void>(scenes);  // every shown layer is in a loaded scene
    std::vector<Layer*> layers;
    for (Layer* layer : Layer::Shown())
        if (layer->drawnNow()) layers.push_back(layer);
    std::stable_sort(layers.begin(), layers.end(), [](const Layer* a, const Layer* b) {
        const int orderA = a->sortingOrder(), orderB = b->sortingOrder();
        return orderA != orderB ? orderA < orderB : a->layerRank() < b->layerRank();
    });

    // Letterbox: nothing outside the reference canvas.
    const SDL_Rect clip{static_cast<int>(std::floor(origin_.x)),
                        static_cast<int>(std::floor(origin_.y)),
                        static_cast<int>(std::ceil(Camera::kCanvasWidth * scale_)),
                        static_cast<int>(std::ceil(Camera::kCanvasHeight * scale_))};
    clips_.clear();
    SetClip(clip);
    for (Layer* layer : layers) layer->Paint(*this);
    DrawStack();
    Flush();
}

bool Renderer::PushClip(const Rect& canvas) {
    // What is batched so far was drawn under the outer clip; what follows under this one.
    DrawStack();
    Flush();
    const SDL_Rect outer = clip_;
    const SDL_FRect r = ToScreen(canvas);
    const SDL_Rect own{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                       static_cast<int>(std::ceil(r.x + r.w) - std::floor(r.x)),
                       static_cast<int>(std::ceil(r.y + r.h) - std::floor(r.y))};
    SDL_Rect inner{};
    if (!SDL_IntersectRect(&outer, &own, &inner)) return false;
    clips_.push_back(outer);
    SetClip(inner);
    return true;
}

void Renderer::PopClip() {
    if (clips_.empty()) return;
    DrawStack();
    Flush();
    SetClip(clips_.back());
    clips_.pop_back();
}

// Interleaves triangle runs and rectangle fills in the order they were added. With 12 indices and
// one fill after index 6, it records indices 0 to 5, the fill, then 6 to 11. Each run passes the
// whole vertex array because the indices count from its start. Fills must be ordered by
// afterIndex, or a run would come out empty and its triangles be lost or repeated.
void Renderer::Flush(SDL_Texture* texture) {
    if (geometry_.empty()) return;
    const auto& indices = geometry_.indices();
    auto triangles = [&](size_t from, size_t to) {
        if (to > from)
            list_.Triangles(texture, geometry_.vertices().data(),
                            static_cast<int>(geometry_.vertices().size()), indices.data() + from,
                            static_cast<int>(to - from));
    };
    size_t drawn = 0;
    for (const Geometry::Fill& fill : geometry_.fills()) {
        triangles(drawn, fill.afterIndex);
        drawn = fill.afterIndex;
        list_.Fill(fill.rect, fill.color);
    }
    triangles(drawn, indices.size());
    geometry_.Clear();
}

SDL_Texture* Renderer::Sprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    const std::string path = AssetFile(name);
    SDL_Texture* texture = IMG_LoadTexture(target_, path.c_str());
    if (!texture)
        Log::Error("Render: cannot load sprite " + path + ": " + IMG_GetError());
    else
        ++texturesCreated_;
    // A failure is stored as null too, so a missing sprite is logged once rather than tried again
    // each frame.
    sprites_.emplace(name, texture);
    return texture;
}

void Renderer::DrawImage(const ImageDraw& image) {
    const float alpha = image.alpha;
    if (alpha <= 0.001f || !image.sprite) return;
    SDL_FRect r = ToScreen(image.canvas);
    const SDL_Color color = ToSdl(image.shade, alpha / std::max(image.color.a, 1e-6f));
    const std::string& sprite = *image.sprite;
    if (sprite == kCircle && image.fill >= 1 && shapes_.bakesColors()) {
        const int side = static_cast<int>(std::lround(std::min(r.w, r.h)));
        const SDL_Rect box{static_cast<int>(std::lround(r.x + (r.w - side) / 2)),
                           static_cast<int>(std::lround(r.y + (r.h - side) / 2)), side, side};
        if (JoinStack(box, color)) return;
    }
    DrawStack();

    // A partly filled image shows its left part.
    const bool filled = image.fill < 1;
    const SDL_Rect current = clip_;
    if (filled) {
        Flush();
        if (image.fill <= 0) return;
        SDL_Rect fill{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                      static_cast<int>(std::ceil(r.w * image.fill)),
                      static_cast<int>(std::ceil(r.h)) + 1};
        SDL_Rect both;
        if (!SDL_IntersectRect(&current, &fill, &both)) return;
        SetClip(both);
    }

    if (sprite.empty()) {
        geometry_.AddRoundedRect(r.x, r.y, r.w, r.h, 0, color);
    } else if (sprite == kCircle) {
        const int side = static_cast<int>(std::lround(std::min(r.w, r.h)));
        const SDL_Rect box{static_cast<int>(std::lround(r.x + (r.w - side) / 2)),
                           static_cast<int>(std::lround(r.y + (r.h - side) / 2)), side, side};
        DrawShape(box, side / 2.0f, color);
    } else if (sprite.rfind("@rounded:", 0) == 0) {
        const float radius = std::strtof(sprite.c_str() + 9, nullptr) * scale_;
        const int x0 = static_cast<int>(std::lround(r.x));
        const int y0 = static_cast<int>(std::lround(r.y));
        DrawShape({x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
                   static_cast<int>(std::lround(r.y + r.h)) - y0},
                  radius, color);
    } else if (sprite.rfind("@gradient:", 0) == 0) {
        Flush();
        DrawGradient(image.color, sprite.substr(10), r, color.a);
    } else if (VectorSprites::IsVector(sprite)) {
        Flush();
        const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
        const SDL_Rect box{x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
                           static_cast<int>(std::lround(r.y + r.h)) - y0};
        SDL_Texture* texture = vectors_.Get(AssetFile(sprite), box.w, box.h);
        texturesCreated_ += vectors_.TakeCreated();
        if (texture) list_.Copy(texture, box, color, SDL_BLENDMODE_BLEND);
    } else if (SDL_Texture* texture = Sprite(sprite)) {
        Flush();
        if (image.preserveAspect) {
            int tw = 1, th = 1;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            const float k = std::min(r.w / tw, r.h / th);
            r = {r.x + (r.w - tw * k) / 2, r.y + (r.h - th * k) / 2, tw * k, th * k};
        }
        list_.CopyF(texture, r, color, SDL_BLENDMODE_BLEND);
    }

    if (filled) {
        Flush();
        SetClip(current);
    }
}

// Whole pixels, so that the copy is a plain blit (no scaling) in the software renderer; edges
// land where the triangles' fringe would have put them within half a pixel.
void Renderer::DrawShape(const SDL_Rect& box, float radius, SDL_Color color) {
    if (!shapes_.bakesColors()) {
        // A GPU scales for free: shapes growing or shrinking in an animation share a few
        // textures instead of making one per frame.
        const int w = ShapeCache::SharedSide(box.w), h = ShapeCache::SharedSide(box.h);
        const float k = std::min(static_cast<float>(w) / std::max(box.w, 1),
                                 static_cast<float>(h) / std::max(box.h, 1));
        SDL_Texture* texture = shapes_.Get(w, h, radius * k, color);
        if (!texture) return;
        Flush();
        list_.Copy(texture, box, color, SDL_BLENDMODE_BLEND);
        return;
    }
    if (color.a == 0) return;
    // A translucent shape stays one copy: its texels blend a level darker than a fill of its
    // colour would (the blitter rounds down), and the wheel's letters keep their contrast over
    // its translucent discs only as the copy draws them.
    if (color.a < 255) {
        if (SDL_Texture* texture = shapes_.Get(box.w, box.h, radius, color)) {
            Flush();
            list_.Copy(texture, box, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    // What an opaque shape covers wholly is stored; only where its outline runs is it blended.
    const ShapeSlices::Plan plan = ShapeSlices::For(box.w, box.h, radius);
    SDL_Texture* texture = shapes_.Get(plan.textureWidth, plan.textureHeight, radius, color);
    Flush();
    for (const ShapeSlices::Piece& piece : plan.pieces) {
        const SDL_Rect at{box.x + piece.dst.x, box.y + piece.dst.y, piece.dst.w, piece.dst.h};
        if (piece.solid)
            list_.Fill({static_cast<float>(at.x), static_cast<float>(at.y),
                        static_cast<float>(at.w), static_cast<float>(at.h)},
                       color);
        else if (texture)
            list_.CopyPart(texture, piece.src, {at.x, at.y}, {255, 255, 255, 255},
                           SDL_BLENDMODE_BLEND);
    }
}

bool Renderer::JoinStack(const SDL_Rect& box, SDL_Color color) {
    if (color.a == 0) return true;
    const bool joins = !stack_.empty() && clip_.x == stackClip_.x && clip_.y == stackClip_.y &&
                       clip_.w == stackClip_.w && clip_.h == stackClip_.h &&
                       DiscStack::Fits(stackBox_.w, box.w) &&
                       box.x - stackBox_.x == (stackBox_.w - box.w) / 2 &&
                       box.y - stackBox_.y == (stackBox_.h - box.h) / 2;
    if (!joins) {
        DrawStack();
        stackBox_ = box;
        stackClip_ = clip_;
    }
    stack_.push_back({box.w, color});
    return true;
}

// Two discs are drawn one by one, as they always were: the stack's single blend rounds a level
// differently from two, and the wheel's letters sit over its two discs at little more than
// 4.5:1. Rings of three and more (a win's burst) are one copy.
void Renderer::DrawStack() {
    if (stack_.empty()) return;
    if (stack_.size() < DiscStack::kMinDiscs) {
        const std::vector<DiscStack::Disc> discs = std::move(stack_);
        stack_.clear();
        for (const DiscStack::Disc& disc : discs) {
            const int inset = (stackBox_.w - disc.side) / 2;
            DrawShape({stackBox_.x + inset, stackBox_.y + inset, disc.side, disc.side},
                      disc.side / 2.0f, disc.color);
        }
        return;
    }
    SDL_Texture* texture = stacks_.Get(stack_);
    stack_.clear();
    if (!texture) return;
    Flush();
    list_.Copy(texture, stackBox_, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
}

// The rows of a gradient are plain: at whole pixels, where the copy is not scaled, a strip of
// kGradientTile columns copied side by side gives the pixels of one texture of the whole size,
// in kilobytes instead of a frame's worth (3.7 MB at 720 x 1280). Opaque: plain copies, much
// cheaper than blending in the software renderer.
void Renderer::DrawGradient(Color top, const std::string& bottomHex, const SDL_FRect& r,
                            Uint8 alpha) {
    const int w = std::max(1, static_cast<int>(std::lround(r.w)));
    const int h = std::max(1, static_cast<int>(std::lround(r.h)));
    const SDL_Color mod{255, 255, 255, alpha};
    const SDL_BlendMode blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The software renderer truncates a copy's rectangle; a GPU samples, so it gets one texture.
    const bool unscaled = static_cast<int>(r.w) == w && static_cast<int>(r.h) == h;
    if (!shapes_.bakesColors() || !unscaled || w <= kGradientTile) {
        if (SDL_Texture* texture = GradientTexture(top, bottomHex, w, h))
            list_.CopyF(texture, r, mod, blend);
        return;
    }
    SDL_Texture* strip = GradientTexture(top, bottomHex, kGradientTile, h);
    if (!strip) return;
    const SDL_Rect whole{static_cast<int>(r.x), static_cast<int>(r.y), w, h};
    const SDL_Rect outer = clip_;
    SDL_Rect within{};
    if (!SDL_IntersectRect(&outer, &whole, &within)) return;
    SetClip(within);
    for (int x = 0; x < w; x += kGradientTile)
        list_.Copy(strip, {whole.x + x, whole.y, kGradientTile, h}, mod, blend);
    SetClip(outer);
}

// Made once per colour pair and pixel size, row by row into the texture: no surface of its size
// beside it. In the target's format: a plain copy. The software renderer would run-length
// encode a static texture without alpha, and encode it again whenever the copy goes to another
// target (the backdrop, the screen): its gradients are streaming textures, never encoded.
SDL_Texture* Renderer::GradientTexture(Color top, const std::string& bottomHex, int w, int h) {
    const std::string key = "@gradient|" + top.WithAlpha(1).ToHex() + "|" + bottomHex + "|" +
                            std::to_string(w) + "x" + std::to_string(h);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    SDL_Texture* texture = SDL_CreateTexture(
        target_, opaqueFormat_,
        shapes_.bakesColors() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture) {
        const Color bottom = Color::FromHex(bottomHex);
        SDL_PixelFormat* format = SDL_AllocFormat(opaqueFormat_);
        std::vector<Uint32> row(static_cast<size_t>(w));
        for (int y = 0; y < h; ++y) {
            const float t = h > 1 ? static_cast<float>(y) / (h - 1) : 0;
            const SDL_Color c =
                ToSdl(Color(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                            top.b + (bottom.b - top.b) * t),
                      1);
            std::fill(row.begin(), row.end(),
                      format ? SDL_MapRGBA(format, c.r, c.g, c.b, 255)
                             : 0xff000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
            const SDL_Rect line{0, y, w, 1};
            SDL_UpdateTexture(texture, &line, row.data(), w * 4);
        }
        if (format) SDL_FreeFormat(format);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ++texturesCreated_;
    }
    sprites_.emplace(key, texture);
    return texture;
}

// Nulling both pointers lets an entry be released twice or filled again.
void Renderer::Release(LabelTexture& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.mask) SDL_FreeSurface(entry.mask);
    entry.texture = nullptr;
    entry.mask = nullptr;
}

void Renderer::RasteriseLabel(const TextRaster& raster, LabelTexture& entry, int pixelSize,
                              std::uint32_t rgb, bool recoloured, bool measureInk) {
    Release(entry);
    SDL_Surface* surface = raster.Rasterise(pixelSize);
    entry.rasterSize = pixelSize;
    entry.inkMiddle = -1;
    if (!surface) return;
    // Before any tint: the glyphs' coverage is their alpha.
    if (measureInk) entry.inkMiddle = InkMiddle(*surface);
    // Without a mask the colour goes into the glyphs before the texture is made from them.
    // New text in white stays as rasterised (its edges are not quite white), as a mask is
    // until it is first recoloured.
    const bool bakeNow = shapes_.bakesColors() && !keepTextMasks_;
    if (bakeNow && (recoloured || rgb != 0xffffff))
        Tint(*surface, rgb, static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4);
    entry.texture = SDL_CreateTextureFromSurface(target_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    if (!entry.texture) {
        SDL_FreeSurface(surface);
        return;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    ++texturesCreated_;
    entry.bakedRgb = bakeNow ? rgb : 0xffffff;
    if (shapes_.bakesColors() && keepTextMasks_)
        entry.mask = surface;
    else
        SDL_FreeSurface(surface);
}

float Renderer::InkMiddle(const SDL_Surface& glyphs) {
    int top = -1, bottom = -1;
    for (int y = 0; y < glyphs.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs.pixels) +
                                                          static_cast<size_t>(y) * glyphs.pitch);
        const bool inked = std::any_of(row, row + glyphs.w, [](Uint32 v) { return v >> 24; });
        if (!inked) continue;
        if (top < 0) top = y;
        bottom = y + 1;
    }
    return top < 0 ? glyphs.h / 2.0f : (top + bottom) / 2.0f;
}

// Each texel of the glyphs in rgb, their coverage kept in its alpha, into out (which may be the
// glyphs' own pixels).
void Renderer::Tint(const SDL_Surface& glyphs, std::uint32_t rgb, std::uint32_t* out,
                    int outStride) {
    for (int y = 0; y < glyphs.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs.pixels) +
                                                          static_cast<size_t>(y) * glyphs.pitch);
        std::uint32_t* to = out + static_cast<size_t>(y) * outStride;
        for (int x = 0; x < glyphs.w; ++x) to[x] = (row[x] & 0xff000000u) | rgb;
    }
}

// The glyphs' coverage stays in the mask's alpha; the colour goes into the texels.
void Renderer::BakeLabelColor(LabelTexture& entry, std::uint32_t rgb) {
    if (!entry.mask || rgb == entry.bakedRgb) return;
    SDL_Surface* mask = entry.mask;
    std::vector<std::uint32_t> texels(static_cast<size_t>(mask->w) * mask->h);
    Tint(*mask, rgb, texels.data(), mask->w);
    SDL_UpdateTexture(entry.texture, nullptr, texels.data(), mask->w * 4);
    list_.Touch(entry.texture);
    entry.bakedRgb = rgb;
}

void Renderer::DrawText(const TextDraw& label) {
    const float alpha = label.alpha;
    if (alpha <= 0.001f || !label.raster || !label.life) return;
    DrawStack();
    Flush();

    // The node's scale (and its parents') grows or shrinks the text with its rectangle.
    const Rect& local = label.own;
    const Rect& inCanvas = label.canvas;
    const float k = local.height > 0 ? inCanvas.height / local.height : 1;
    const float pixelsPerUnit = scale_ * k;
    const int wanted = std::clamp(static_cast<int>(std::lround(label.fontSize * pixelsPerUnit)), 1,
                                  kMaxTextPixelSize);

    const SDL_Color color = ToSdl(label.color, alpha / std::max(label.color.a, 1e-6f));
    const std::uint32_t rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    const std::uint64_t version = label.version;
    LabelTexture& entry = labels_[label.key];
    const bool ink = label.alignY == TextAlign::Ink;
    if (entry.life.expired() || entry.key != label.key || entry.version != version ||
        !entry.texture || (ink && entry.inkMiddle < 0)) {
        // New text is drawn at the label's size at rest: most labels that grow or shrink are
        // on their way there, and one raster serves the whole animation.
        Release(entry);
        entry = {label.key, label.life->Watch(), version};
        entry.lastScale = pixelsPerUnit;
        RasteriseLabel(*label.raster, entry,
                       std::clamp(static_cast<int>(std::lround(label.fontSize * scale_)), 1,
                                  kMaxTextPixelSize),
                       rgb, false, ink);
    } else if (wanted != entry.rasterSize && pixelsPerUnit == entry.lastScale) {
        // Settled at another size: drawn afresh there rather than as a scaled copy.
        RasteriseLabel(*label.raster, entry, wanted, rgb, false, ink);
    } else if (shapes_.bakesColors() && !entry.mask && entry.bakedRgb != rgb) {
        // No mask kept to recolour from: drawn again, in the colour a recoloured mask gets.
        RasteriseLabel(*label.raster, entry, entry.rasterSize, rgb, true, ink);
    }
    entry.lastScale = pixelsPerUnit;
    if (!entry.texture) return;

    // The texture is at rasterSize; a label still growing or shrinking is scaled to fit.
    const float fit = pixelsPerUnit * label.fontSize / entry.rasterSize;
    const bool exact = entry.rasterSize == wanted;
    const SDL_FRect box = ToScreen(inCanvas);
    const float w = exact ? entry.width : entry.width * fit;
    const float h = exact ? entry.height : entry.height * fit;
    float x = box.x, y = box.y;
    switch (label.alignX) {
        case TextAlign::Start:
            break;
        case TextAlign::Middle:
        case TextAlign::Ink:
            x += (box.w - w) / 2;
            break;
        case TextAlign::End:
            x += box.w - w;
            break;
    }
    switch (label.alignY) {
        case TextAlign::Start:
            break;
        case TextAlign::Middle:
            y += (box.h - h) / 2;
            break;
        case TextAlign::End:
            y += box.h - h;
            break;
        case TextAlign::Ink:
            y += box.h / 2 - entry.inkMiddle * (exact ? 1 : fit);
            break;
    }
    SDL_Color mod = color;
    if (shapes_.bakesColors()) {
        BakeLabelColor(entry, rgb);
        mod = {255, 255, 255, color.a};
    }
    if (exact) {
        // Whole pixels: a plain blit, and glyph edges where the rasteriser put them.
        const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                           entry.width, entry.height};
        list_.Copy(entry.texture, dst, mod, SDL_BLENDMODE_BLEND);
    } else {
        list_.CopyF(entry.texture, {x, y, w, h}, mod, SDL_BLENDMODE_BLEND);
    }
}

void Renderer::DrawLine(const std::vector<Vec3>& world, float lineWidth, Color lineColor) {
    if (world.size() < 2) return;
    DrawStack();
    std::vector<Vec2> points;
    points.reserve(world.size());
    for (const Vec3& p : world) points.push_back(camera_.WorldToScreenPoint(p));
    const float width = lineWidth * camera_.pixelsPerWorldUnit();
    const SDL_Color color = ToSdl(lineColor, 1);
    if (!shapes_.bakesColors()) {
        geometry_.AddPolyline(points, width, color);
        Flush();
        return;
    }
    // The round joints as copies of one cached disc: a software renderer draws a disc's
    // dozens of fan triangles far slower than it copies the disc.
    geometry_.AddPolyline(points, width, color, false);
    Flush();
    const int side = std::max(1, static_cast<int>(std::lround(width)));
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const SDL_Rect box{static_cast<int>(std::lround(points[i].x - side / 2.0f)),
                           static_cast<int>(std::lround(points[i].y - side / 2.0f)), side, side};
        DrawShape(box, side / 2.0f, color);
    }
}

void Renderer::SweepLabels() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (it->second.life.expired()) {
            Release(it->second);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
