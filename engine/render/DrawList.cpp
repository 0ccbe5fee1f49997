/*
 * Records a frame's drawing as a list of hashed commands and replays only the screen areas that
 * differ from the last replayed frame. Begin empties the list, the drawing calls fill it through
 * Add, and Replay compares the hashes with the previous frame's, turns the differences into damage
 * rectangles and runs the commands that touch them. When a translucent fill covers the whole
 * screen, everything up to and including it is kept in a backdrop texture, so only the commands
 * above it are drawn over a copy. Textures are known by a serial number stored in their user data,
 * so that field must not be used for anything else.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;

// Eight bytes a step: the vertex lists of a frame are hashed every frame.
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        // Copying the bytes out avoids reading a word from an address that may not be aligned for
        // it.
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        // Multiplication carries differences only towards the higher bits; the shift brings them
        // back down into the low ones.
        h ^= h >> 29;
    }
    // The bytes left over when the size is not a multiple of eight, with the same multiplier in
    // decimal. Three 20-byte vertices are 60 bytes: seven words and four single bytes.
    for (; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

// Hashes the object's raw bytes, so T must have no padding: its undefined bytes would make equal
// commands look different.
template <class T>
std::uint64_t Mix(std::uint64_t h, const T& value) {
    return Mix(h, &value, sizeof value);
}

// The smallest whole-pixel rectangle that holds r: x = 1.5 with w = 2 spans 1.5 to 3.5 and becomes
// x = 1, w = 3. Bounds must never be too small, or changed pixels would be left undrawn.
SDL_Rect Outward(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)),
              y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

std::int64_t Area(const SDL_Rect& r) {
    // Widened before the multiplication, so large rectangles do not overflow int.
    return static_cast<std::int64_t>(r.w) * r.h;
}

}  // namespace

DrawList::~DrawList() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
}

void DrawList::Begin(int width, int height) {
    tiles_.EndFrame();
    // After a size change the earlier bounds describe another screen, so the next Replay redraws
    // everything. The previous frame's hashes are kept here, since Replay still needs them to
    // compare against.
    if (width != width_ || height != height_) full_ = true;
    width_ = width;
    height_ = height;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clip_ = {0, 0, width, height};
}

// The pointer alone would not do as an identity: a new texture can get the address of a destroyed
// one and would then hash like it. A new texture has null user data, read here as "no number yet";
// the result 0 is left for commands without a texture.
std::uint64_t DrawList::Serial(SDL_Texture* texture) {
    if (!texture) return 0;
    auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    if (serial == 0) {
        serial = nextSerial_++;
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
    }
    return serial;
}

// Gives the texture a fresh number, so commands that draw it hash differently although the pointer
// is the same. It has to come after its pixels change and before those commands are recorded,
// because Add takes the hash at once.
void DrawList::Touch(SDL_Texture* texture) {
    if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(nextSerial_++));
}

void DrawList::Add(Command c) {
    // The clip must be stored before Hash runs, since it is part of the hash: the same command
    // under another clip shows other pixels.
    c.clip = clip_;
    SDL_Rect within;
    if (!SDL_IntersectRect(&c.bounds, &clip_, &within)) return;  // draws nothing
    c.bounds = within;
    c.hash = Hash(c);
    commands_.push_back(c);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color mod, SDL_BlendMode blend) {
    if (!texture) return;
    Command c{Command::Kind::Copy};
    c.texture = texture;
    c.dst = dst;
    c.color = mod;
    c.blend = blend;
    c.bounds = dst;
    // An SVG drawn between its raster steps is a whole-pixel copy of another size: scaled too.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    c.scaled = dst.w != w || dst.h != h;
    Add(c);
}

// The destination takes the size of the source part, so this copy is one to one and needs no
// scaled check.
void DrawList::CopyPart(SDL_Texture* texture, const SDL_Rect& src, const SDL_Point& at,
                        SDL_Color mod, SDL_BlendMode blend) {
    if (!texture || src.w <= 0 || src.h <= 0) return;
    Command c{Command::Kind::Copy};
    c.texture = texture;
    c.src = src;
    c.dst = {at.x, at.y, src.w, src.h};
    c.color = mod;
    c.blend = blend;
    c.bounds = c.dst;
    Add(c);
}

void DrawList::CopyF(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color mod,
                     SDL_BlendMode blend) {
    if (!texture) return;
    Command c{Command::Kind::CopyF};
    c.texture = texture;
    c.dstF = dst;
    c.color = mod;
    c.blend = blend;
    c.bounds = Outward(dst);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    c.scaled = std::lround(dst.w) != w || std::lround(dst.h) != h;
    Add(c);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    Command c{Command::Kind::Fill};
    c.dstF = rect;
    c.color = color;
    // An opaque fill is a plain store, several times cheaper than a blend in software.
    c.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    c.bounds = Outward(rect);
    Add(c);
}

// The caller's arrays are copied, so they need not outlive this call. Indices 5, 6, 7, 7, 6, 8 are
// stored as 0, 1, 2, 2, 1, 3 with four vertices, whatever their place in the batch.
void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    if (indexCount <= 0) return;
    Command c{Command::Kind::Triangles};
    c.texture = texture;
    c.firstVertex = vertices_.size();
    c.firstIndex = indices_.size();
    // Only the vertices these triangles use, renumbered, so that a change elsewhere in the
    // batch leaves them as they were.
    renumbered_.assign(static_cast<std::size_t>(std::max(vertexCount, 0)), -1);
    // Inverted extremes, so that the first vertex sets all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int k = 0; k < indexCount; ++k) {
        const int v = indices[k];
        if (v < 0 || v >= vertexCount) continue;
        int& to = renumbered_[static_cast<std::size_t>(v)];
        if (to < 0) {
            // Numbered from this command's first vertex and not from the start of the shared
            // array, because Execute passes SDL a pointer to that first vertex.
            to = static_cast<int>(vertices_.size() - c.firstVertex);
            const SDL_Vertex& p = vertices[v];
            vertices_.push_back(p);
            x0 = std::min(x0, p.position.x);
            y0 = std::min(y0, p.position.y);
            x1 = std::max(x1, p.position.x);
            y1 = std::max(y1, p.position.y);
        }
        indices_.push_back(to);
    }
    c.vertexCount = vertices_.size() - c.firstVertex;
    c.indexCount = indices_.size() - c.firstIndex;
    if (c.indexCount == 0) return;
    // One pixel of margin on each side: vertices from x = 10 to 20 give bounds from 9 to 21.
    c.bounds = Outward({x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2});
    Add(c);
}

// Leaves out where the command's vertices and indices lie in the shared arrays, so a command that
// only moved along them still matches. Bounds need no place either, as they follow from the
// geometry and the clip, which are hashed.
std::uint64_t DrawList::Hash(const Command& c) {
    std::uint64_t h = kFnvOffset;
    h = Mix(h, c.kind);
    h = Mix(h, Serial(c.texture));
    h = Mix(h, c.color);
    h = Mix(h, c.blend);
    h = Mix(h, c.clip);
    switch (c.kind) {
        case Command::Kind::Copy:
            h = Mix(h, c.dst);
            h = Mix(h, c.src);
            break;
        case Command::Kind::CopyF:
        case Command::Kind::Fill:
            h = Mix(h, c.dstF);
            break;
        case Command::Kind::Triangles:
            h = Mix(h, vertices_.data() + c.firstVertex, c.vertexCount * sizeof(SDL_Vertex));
            h = Mix(h, indices_.data() + c.firstIndex, c.indexCount * sizeof(int));
            break;
    }
    return h;
}

// Returns the areas of commands that are new, gone or drawn in another order. With A, B, C before
// and A, C, B now, A matches place 0 and C place 2; B then matches place 1, below the last 2, so
// B's bounds are returned. A command that moved elsewhere yields both its old and its new bounds,
// as its hash differs.
std::vector<SDL_Rect> DrawList::Changed(std::size_t count, const std::vector<std::uint64_t>& before,
                                        const std::vector<SDL_Rect>& beforeBounds) {
    // Each command matches the first unmatched one of the earlier list with its hash: the
    // earlier list sorted by hash and place, each run of one hash taken from its front. The
    // scratch lists keep their storage from frame to frame (a map of lists allocated for every
    // command of every frame).
    earlier_.clear();
    for (std::size_t j = 0; j < before.size(); ++j)
        earlier_.emplace_back(before[j], static_cast<int>(j));
    std::sort(earlier_.begin(), earlier_.end());
    taken_.assign(earlier_.size(), 0);
    matched_.assign(before.size(), false);
    std::vector<bool>& matched = matched_;
    std::vector<SDL_Rect> changed;
    int last = -1;
    for (std::size_t i = 0; i < count && i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        // Places start at 0, so -1 sorts before them and the search lands on the first entry of
        // the hash's run.
        const auto first = std::lower_bound(earlier_.begin(), earlier_.end(),
                                            std::pair<std::uint64_t, int>{c.hash, -1});
        const auto run = static_cast<std::size_t>(first - earlier_.begin());
        // The count of used entries sits at the run's first index. If a hash occurred twice before
        // and now three times, the third lookup steps past the run, finds another hash or the end,
        // and counts as new.
        const std::size_t at = run + (run < taken_.size() ? taken_[run] : 0);
        if (at >= earlier_.size() || earlier_[at].first != c.hash) {
            changed.push_back(c.bounds);
            continue;
        }
        ++taken_[run];
        const int j = earlier_[at].second;
        matched[static_cast<std::size_t>(j)] = true;
        // Drawn in another order than before: where it overlaps others, pixels differ.
        if (j < last) changed.push_back(c.bounds);
        last = std::max(last, j);
    }
    // Entries nobody matched were on the screen and are no longer, so what lay beneath them must
    // be drawn again.
    for (std::size_t j = 0; j < before.size(); ++j)
        if (!matched[j]) changed.push_back(beforeBounds[j]);
    return changed;
}

// Leaves damage_ empty when nothing changed, and Replay then draws nothing to the target.
void DrawList::ComputeDamage() {
    damage_.clear();
    const SDL_Rect screen{0, 0, width_, height_};
    if (full_) {
        damage_.push_back(screen);
        return;
    }
    std::vector<SDL_Rect> rects = Merge(Changed(commands_.size(), previous_, previousBounds_));
    GrowOverScaled(rects, commands_.size());
    // Overlapping parts count once for each rectangle, since they would be drawn that often. On a
    // 720 x 1280 screen of 921,600 pixels, a sum above 460,800 turns into one full redraw.
    std::int64_t area = 0;
    for (SDL_Rect& r : rects) {
        SDL_Rect within;
        if (!SDL_IntersectRect(&r, &screen, &within)) continue;
        damage_.push_back(within);
        area += Area(within);
    }
    // Mostly new: one pass over everything costs less than many overlapping ones.
    if (area * 2 > Area(screen) || damage_.size() > 24) damage_.assign(1, screen);
}

std::vector<SDL_Rect> DrawList::Merge(const std::vector<SDL_Rect>& changed) {
    // Few rectangles: neighbours and overlaps merge while the union costs little more. One
    // greedy pass folds the many small ones into a few, then those merge among themselves.
    auto close = [](const SDL_Rect& a, const SDL_Rect& b) {
        // Two 100 x 20 rectangles 10 pixels apart have a union of 4,200, within 2,000 + 2,000 +
        // 4,096, and merge. At 300 pixels apart the union is 10,000 and they stay separate.
        return SDL_HasIntersection(&a, &b) || Area(Union(a, b)) <= Area(a) + Area(b) + 4096;
    };
    std::vector<SDL_Rect> rects;
    for (const SDL_Rect& r : changed) {
        auto into = std::find_if(rects.begin(), rects.end(),
                                 [&](const SDL_Rect& o) { return close(o, r); });
        if (into == rects.end())
            rects.push_back(r);
        else
            *into = Union(*into, r);
    }
    // The scan starts over after each merge: erasing shifts the places, and the larger union may
    // now be close to a rectangle it was far from before. Each round removes one rectangle, so it
    // ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < rects.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < rects.size() && !merged; ++b)
                if (close(rects[a], rects[b])) {
                    rects[a] = Union(rects[a], rects[b]);
                    rects.erase(rects.begin() + static_cast<long>(b));
                    merged = true;
                }
    }
    return rects;
}

// A scaled copy is redrawn whole: a part of it would be sampled a pixel off.
void DrawList::GrowOverScaled(std::vector<SDL_Rect>& rects, std::size_t count) const {
    std::vector<SDL_Rect> scaled;
    for (std::size_t i = 0; i < count && i < commands_.size(); ++i)
        if (commands_[i].scaled) scaled.push_back(commands_[i].bounds);
    // Repeated because a rectangle grown over one scaled copy may now touch another. It ends,
    // since areas only grow and never pass the union of everything involved.
    for (bool grown = true; grown;) {
        grown = false;
        for (const SDL_Rect& s : scaled)
            for (SDL_Rect& r : rects)
                if (SDL_HasIntersection(&r, &s)) {
                    const SDL_Rect u = Union(r, s);
                    // An unchanged area means that r already contains the whole copy.
                    if (Area(u) != Area(r)) {
                        r = u;
                        grown = true;
                    }
                }
    }
}

// Searches from the top so that as many commands as possible end up in the backdrop. Bounds are
// already cut to the clip, so a screen-sized fill under a smaller clip does not count.
int DrawList::DimmerIndex() const {
    for (int i = static_cast<int>(commands_.size()) - 1; i >= 0; --i) {
        const Command& c = commands_[static_cast<std::size_t>(i)];
        if (c.kind == Command::Kind::Fill && c.color.a > 0 && c.color.a < 255 && c.bounds.x <= 0 &&
            c.bounds.y <= 0 && c.bounds.x + c.bounds.w >= width_ &&
            c.bounds.y + c.bounds.h >= height_)
            return i;
    }
    return -1;
}

// Brings the backdrop up to date with the first count commands. On false, Replay draws the damage
// directly from the commands instead.
bool DrawList::UpdateBackdrop(SDL_Renderer* target, std::size_t count) {
    int w = 0, h = 0;
    // A texture belongs to the renderer that made it, and its pixels fit one screen size only, so
    // a change of either means a new one.
    if (backdrop_ &&
        (backdropOwner_ != target || SDL_QueryTexture(backdrop_, nullptr, nullptr, &w, &h) != 0 ||
         w != width_ || h != height_)) {
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    bool whole = false;
    if (!backdrop_) {
        if (!SDL_RenderTargetSupported(target)) return false;
        backdrop_ =
            SDL_CreateTexture(target, opaqueFormat_, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!backdrop_) return false;
        backdropOwner_ = target;
        whole = true;
    }
    const SDL_Rect screen{0, 0, width_, height_};
    std::vector<SDL_Rect> rects;
    // A new texture has undefined contents, and an empty record means nothing is known about the
    // old ones; both need the whole screen.
    if (whole || backdropHashes_.empty()) {
        rects.push_back(screen);
    } else {
        // Where its commands changed since the backdrop was drawn, it is drawn again, once
        // where several of them overlap.
        rects = Merge(Changed(count, backdropHashes_, backdropBounds_));
        GrowOverScaled(rects, count);
    }
    backdropPixels_ = 0;
    if (!rects.empty()) {
        if (SDL_SetRenderTarget(target, backdrop_) != 0) return false;
        // The backdrop holds finished opaque pixels, so copying it to the screen is a plain store.
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& r : rects) {
            SDL_Rect within;
            if (!SDL_IntersectRect(&r, &screen, &within)) continue;
            SDL_RenderSetClipRect(target, &within);
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
            // The same black base as in Replay's direct paths, so the picture does not depend on
            // which path drew it.
            SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
            SDL_RenderFillRect(target, &within);
            // Runs in list order, because later commands blend over earlier ones.
            for (std::size_t i = 0; i < count; ++i)
                if (SDL_HasIntersection(&commands_[i].bounds, &within))
                    Execute(target, commands_[i], &within);
            backdropPixels_ += Area(within);
        }
        SDL_RenderSetClipRect(target, nullptr);
        // Back to the renderer's default target; the copy in Replay would otherwise go into the
        // backdrop itself.
        SDL_SetRenderTarget(target, nullptr);
    }
    // This record covers only the commands in the backdrop, unlike previous_, which covers the
    // whole frame. If the dimmer moves up the list, the added commands show up as new and are
    // drawn into the backdrop.
    backdropHashes_.clear();
    backdropBounds_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        backdropHashes_.push_back(commands_[i].hash);
        backdropBounds_.push_back(commands_[i].bounds);
    }
    return true;
}

void DrawList::Execute(SDL_Renderer* target, const Command& c, const SDL_Rect* within) {
    SDL_Rect clip = c.clip;
    // The command keeps its own clip and is cut further to the area being redrawn, so pixels
    // outside the damage are not blended a second time.
    if (within && !SDL_IntersectRect(&c.clip, within, &clip)) return;
    SDL_RenderSetClipRect(target, &clip);
    switch (c.kind) {
        case Command::Kind::Copy:
        case Command::Kind::CopyF:
            // Blend mode and modulation belong to the texture in SDL, not to the copy. They are
            // set for each command because several may share one texture with different colours.
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.kind == Command::Kind::Copy)
                SDL_RenderCopy(target, c.texture, c.src.w > 0 ? &c.src : nullptr, &c.dst);
            else
                SDL_RenderCopyF(target, c.texture, nullptr, &c.dstF);
            break;
        case Command::Kind::Fill:
            if (TiledFill(target, c, clip)) break;
            SDL_SetRenderDrawBlendMode(target, c.blend);
            SDL_SetRenderDrawColor(target, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(target, &c.dstF);
            break;
        case Command::Kind::Triangles:
            // Untextured triangles blend by the draw blend mode.
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(target, c.texture, vertices_.data() + c.firstVertex,
                               static_cast<int>(c.vertexCount), indices_.data() + c.firstIndex,
                               static_cast<int>(c.indexCount));
            break;
    }
}

// Draws a translucent fill as copies of a ready-made tile. False means the ordinary fill has to do
// it; true with an empty area means there was nothing to draw.
bool DrawList::TiledFill(SDL_Renderer* target, const Command& c, const SDL_Rect& clip) {
    if (!tileFills_ || c.blend != SDL_BLENDMODE_BLEND || c.color.a == 0 || c.color.a == 255)
        return false;
    SDL_Texture* tile = tiles_.Get(target, c.color);
    if (!tile) return false;
    // The pixels the software renderer fills: the rectangle truncated, at least one pixel.
    const SDL_Rect rect{static_cast<int>(c.dstF.x), static_cast<int>(c.dstF.y),
                        std::max(static_cast<int>(c.dstF.w), 1),
                        std::max(static_cast<int>(c.dstF.h), 1)};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &clip, &area)) return true;
    // Tiles are copied at full size and the clip cuts off what sticks out on the right and at the
    // bottom. Shrinking the last ones instead would make them scaled copies.
    SDL_RenderSetClipRect(target, &area);
    SDL_SetTextureAlphaMod(tile, c.color.a);
    constexpr int side = FillTiles::kSide;
    for (int y = area.y; y < area.y + area.h; y += side)
        for (int x = area.x; x < area.x + area.w; x += side) {
            const SDL_Rect dst{x, y, side, side};
            SDL_RenderCopy(target, tile, nullptr, &dst);
        }
    return true;
}

// The software renderer truncates a copy's rectangle to whole pixels and scales whenever that
// differs from the texture's size.
std::vector<std::pair<int, int>> DrawList::Bands(int rows) const {
    // Splits the screen height into bands of about the given rows without cutting through a scaled
    // copy. With 100 rows, a height of 250 and such a copy from 80 to 130, the first band grows to
    // 130 and the others are 130 to 230 and 230 to 250.
    std::vector<SDL_Rect> scaled;
    for (const Command& c : commands_) {
        if (c.kind != Command::Kind::Copy && c.kind != Command::Kind::CopyF) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
        if (c.kind == Command::Kind::Copy && c.src.w > 0) {
            w = c.src.w;
            h = c.src.h;
        }
        const bool exact = c.kind == Command::Kind::Copy
                               ? c.dst.w == w && c.dst.h == h
                               : static_cast<int>(c.dstF.w) == w && static_cast<int>(c.dstF.h) == h;
        if (!exact) scaled.push_back(c.bounds);
    }
    std::vector<std::pair<int, int>> bands;
    for (int top = 0; top < height_;) {
        // At least one row per band, so that top advances even when rows is zero or negative.
        int end = std::min(height_, top + std::max(rows, 1));
        // Moving the edge below one copy may put it inside another, so it is checked until it
        // rests.
        for (bool moved = true; moved;) {
            moved = false;
            for (const SDL_Rect& r : scaled)
                if (r.y < end && end < r.y + r.h) {
                    end = std::min(height_, r.y + r.h);
                    moved = true;
                }
        }
        bands.emplace_back(top, end - top);
        top = end;
    }
    return bands;
}

// Damage tracking relies on the target still holding the last frame outside the damage. Without it
// everything is redrawn and no backdrop is used. The result is the number of pixels covered by the
// redrawn areas, overlaps counted repeatedly; work on the backdrop is kept apart in
// backdropPixels_, where -1 means that it was not used.
std::int64_t DrawList::Replay(SDL_Renderer* target, bool trackDamage) {
    if (!trackDamage) full_ = true;
    ComputeDamage();
    std::int64_t drawn = 0;
    const bool whole = damage_.size() == 1 && damage_[0].w == width_ && damage_[0].h == height_ &&
                       damage_[0].x == 0 && damage_[0].y == 0;
    const int dimmer = trackDamage ? DimmerIndex() : -1;
    backdropPixels_ = -1;
    // Dropping the record makes the next dimmer start with a complete backdrop.
    if (dimmer < 0) {
        backdropHashes_.clear();
        backdropBounds_.clear();
    }
    // The + 1 includes the dimmer itself, so its full-screen blend is not repeated each frame.
    if (dimmer >= 0 && UpdateBackdrop(target, static_cast<std::size_t>(dimmer) + 1)) {
        for (const SDL_Rect& r : damage_) {
            SDL_RenderSetClipRect(target, &r);
            // The backdrop has the size of the screen, so source and destination are the same
            // rectangle.
            SDL_RenderCopy(target, backdrop_, &r, &r);
            for (std::size_t i = static_cast<std::size_t>(dimmer) + 1; i < commands_.size(); ++i)
                if (SDL_HasIntersection(&commands_[i].bounds, &r))
                    Execute(target, commands_[i], &r);
            drawn += Area(r);
        }
    } else if (whole) {
        SDL_RenderSetClipRect(target, nullptr);
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        for (const Command& c : commands_) Execute(target, c, nullptr);
        drawn = Area(damage_[0]);
    } else {
        for (const SDL_Rect& r : damage_) {
            SDL_RenderSetClipRect(target, &r);
            // Old pixels must be overwritten: translucent commands would otherwise blend over last
            // frame's result and grow darker or denser.
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
            SDL_RenderFillRect(target, &r);
            for (const Command& c : commands_)
                if (SDL_HasIntersection(&c.bounds, &r)) Execute(target, c, &r);
            drawn += Area(r);
        }
    }
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    // Saved only now, as ComputeDamage needed the earlier lists above.
    previous_.clear();
    previousBounds_.clear();
    for (const Command& c : commands_) {
        previous_.push_back(c.hash);
        previousBounds_.push_back(c.bounds);
    }
    // An untracked frame leaves full_ set, so the first tracked one after it is drawn whole.
    full_ = !trackDamage;
    return drawn;
}

}  // namespace engine
