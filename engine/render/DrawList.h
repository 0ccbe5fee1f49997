#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/FillTiles.h"

namespace engine {

// One frame's drawing as a list of commands (copies, fills, triangles, each under its clip),
// replayed onto the target at the end of the frame. With damage tracking on, the target keeps
// the previous frame and only what changed is drawn again: the commands that differ from the
// previous frame's (or vanished from it) mark their pixels as damaged, and the damaged
// rectangles are cleared and redrawn from every command that touches them, in order. A
// software renderer spends most of a frame blending pixels that did not change; a GPU redraws
// everything (damage tracking off).
//
// Behind an open dialog the screen is dimmed by a translucent fill over all of it; what lies
// under that fill (the "backdrop": the fill and every command before it) is kept composited in
// a texture of its own, updated where its commands changed. A damaged rectangle is then one
// plain copy from it and the few commands above the dimmer, instead of every layer of the
// screen blended again while a dialog grows, fades or flies its rubies.
class DrawList {
  public:
    // opaqueFormat: the target's own pixel format, which the backdrop is kept in so that
    // copying it back is a plain copy rather than a conversion of every pixel. tileFills (for a
    // software renderer): translucent fills are drawn as copies of plain tiles (FillTiles).
    explicit DrawList(Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888, bool tileFills = false)
        : opaqueFormat_(opaqueFormat), tileFills_(tileFills) {}
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Starts a frame on a target of the given size; a new size or the first frame redraws all.
    void Begin(int width, int height);
    void SetClip(const SDL_Rect& clip) { clip_ = clip; }

    // texture may be null for untextured triangles; mods are the texture's colour and alpha.
    void Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color mod, SDL_BlendMode blend);
    // Part src of the texture, at its size.
    void CopyPart(SDL_Texture* texture, const SDL_Rect& src, const SDL_Point& at, SDL_Color mod,
                  SDL_BlendMode blend);
    void CopyF(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend);
    void Fill(const SDL_FRect& rect, SDL_Color color);
    void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                   const int* indices, int indexCount);
    // The texture's pixels changed in place: commands copying it count as changed.
    void Touch(SDL_Texture* texture);

    // Draws the frame; returns the pixels drawn (the target's area for a full redraw).
    std::int64_t Replay(SDL_Renderer* target, bool trackDamage);
    // Rows [top, top + height) splitting the frame into bands about `rows` tall, to replay one
    // at a time (Replay through a viewport shifted up by the band's top): no band edge crosses
    // a copy the target scales, whose clipped part would be sampled a pixel off.
    std::vector<std::pair<int, int>> Bands(int rows) const;
    // The rectangles redrawn by the last Replay (one covering the target for a full redraw).
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // Pixels of the backdrop texture drawn again by the last Replay (-1: no backdrop used).
    std::int64_t backdropPixels() const { return backdropPixels_; }

  private:
    struct Command {
        enum class Kind { Copy, CopyF, Fill, Triangles } kind;
        SDL_Texture* texture = nullptr;
        SDL_Rect dst{};
        SDL_Rect src{};  // a Copy's part of its texture; empty: all of it
        SDL_FRect dstF{};
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Rect clip{};
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect bounds{};  // pixels it may touch, within its clip
        std::uint64_t hash = 0;
        bool scaled = false;  // a scaled copy: redrawn whole, never in part
    };

    void Add(Command command);
    std::uint64_t Hash(const Command& c);
    std::uint64_t Serial(SDL_Texture* texture);
    void ComputeDamage();
    // Bounds of the commands among the first `count` that differ from the list `before`
    // (matched by hash, in order), and of those of `before` that are gone.
    std::vector<SDL_Rect> Changed(std::size_t count, const std::vector<std::uint64_t>& before,
                                  const std::vector<SDL_Rect>& beforeBounds);
    void Execute(SDL_Renderer* target, const Command& c, const SDL_Rect* within);
    // A translucent fill under the clip in force (clip): false when it has to be a plain fill.
    bool TiledFill(SDL_Renderer* target, const Command& c, const SDL_Rect& clip);
    // Index of the last translucent fill over the whole target, -1 without one.
    int DimmerIndex() const;
    // Brings the backdrop texture up to date with commands [0, count); false when it cannot be
    // had (no render targets), and the frame is then drawn layer by layer.
    bool UpdateBackdrop(SDL_Renderer* target, std::size_t count);
    // Rectangles in which a scaled copy among commands [0, count) lies are grown to hold it.
    void GrowOverScaled(std::vector<SDL_Rect>& rects, std::size_t count) const;
    // Overlapping and neighbouring rectangles folded into a few, each pixel in one of them.
    static std::vector<SDL_Rect> Merge(const std::vector<SDL_Rect>& changed);

    Uint32 opaqueFormat_;
    bool tileFills_;
    FillTiles tiles_;
    std::uint64_t nextSerial_ = 1;  // texture contents, through the textures' user data
    int width_ = 0, height_ = 0;
    bool full_ = true;
    SDL_Rect clip_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> renumbered_;          // scratch of Triangles
    std::vector<std::uint64_t> previous_;  // hashes of the previous frame's commands, in order
    std::vector<SDL_Rect> previousBounds_;
    std::vector<SDL_Rect> damage_;
    std::vector<std::pair<std::uint64_t, int>> earlier_;  // scratch of Changed
    std::vector<std::uint32_t> taken_;
    std::vector<bool> matched_;
    SDL_Texture* backdrop_ = nullptr;
    SDL_Renderer* backdropOwner_ = nullptr;
    std::vector<std::uint64_t> backdropHashes_;  // the commands the backdrop holds, in order
    std::vector<SDL_Rect> backdropBounds_;
    std::int64_t backdropPixels_ = -1;
};

}  // namespace engine
