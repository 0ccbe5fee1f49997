#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Concentric discs drawn one over another (rings round a centre, a highlight on a button) made
// into one texture of the outer disc's size: a software renderer then blends each pixel once
// instead of once per disc. The discs are composited as the renderer would draw them one by
// one ("over", in their order), so one blend of the result gives the same pixels within
// rounding. A few stacks are kept, the least recently used dropped.
class DiscStack {
  public:
    struct Disc {
        int side = 0;       // the disc's box, centred in the outer one (the first disc's)
        SDL_Color color{};  // with its alpha
        bool operator==(const Disc& o) const {
            return side == o.side && color.r == o.color.r && color.g == o.color.g &&
                   color.b == o.color.b && color.a == o.color.a;
        }
    };
    static constexpr std::size_t kMaxStacks = 4;
    // Fewer discs are drawn one by one (Renderer::DrawStack).
    static constexpr std::size_t kMinDiscs = 3;

    explicit DiscStack(SDL_Renderer* target) : target_(target) {}
    ~DiscStack();
    DiscStack(const DiscStack&) = delete;
    DiscStack& operator=(const DiscStack&) = delete;

    // Whether a disc of side `inner` can join a stack whose outer disc has side `outer`: it lies
    // within it on the same centre, whole pixels from each side.
    static bool Fits(int outer, int inner) { return inner <= outer && (outer - inner) % 2 == 0; }
    // The stack's texture (outer side square, the first disc outermost); null when it cannot
    // be made.
    SDL_Texture* Get(const std::vector<Disc>& discs);
    // Ends a frame: past kMaxStacks, the stacks the frame did not use go, oldest first.
    void EndFrame();
    int TakeCreated() {
        const int n = created_;
        created_ = 0;
        return n;
    }

    // The stack's texels (ARGB, not premultiplied), side x side, row by row into out.
    static void Composite(const std::vector<Disc>& discs, std::vector<std::uint32_t>& out);

  private:
    struct Entry {
        std::vector<Disc> discs;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* target_;
    std::vector<Entry> entries_;
    std::uint64_t frame_ = 1;
    int created_ = 0;
};

}  // namespace engine
