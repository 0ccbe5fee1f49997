#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/render/Layer.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A layer that paints what its test hands it, shown while it lives.
class TestLayer final : public Layer {
  public:
    TestLayer(int order, int rank, std::function<void(Painter&)> paint)
        : order_(order), rank_(rank), paint_(std::move(paint)) {
        Show();
    }
    int sortingOrder() const override { return order_; }
    int layerRank() const override { return rank_; }
    bool drawnNow() const override { return drawn; }
    void Paint(Painter& painter) override { paint_(painter); }
    void RaiseNow() { Raise(); }
    bool drawn = true;

  private:
    int order_, rank_;
    std::function<void(Painter&)> paint_;
};

const std::string kPlain;

ImageDraw Plate(Rect canvas, Color color) {
    ImageDraw d;
    d.canvas = canvas;
    d.color = color;
    d.shade = color;
    d.alpha = color.a;
    d.sprite = &kPlain;
    return d;
}

std::function<void(Painter&)> Fill(Color color) {
    return [color](Painter& p) { p.DrawImage(Plate({0, 0, 720, 1280}, color)); };
}

// The renderer knows nothing but its layers: a 720 x 1280 software target and no UI at all.
class LayerDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(target_, nullptr);
        renderer_ = std::make_unique<Renderer>(target_);
    }
    void TearDown() override {
        renderer_.reset();
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
    }
    void Draw() { renderer_->Draw(scenes_, 720, 1280); }
    // Red of the pixel at a canvas point (origin bottom-left, y up).
    int RedAt(float x, float y) const {
        const int px = static_cast<int>(x), py = static_cast<int>(1280 - y);
        const Uint32 v =
            static_cast<const Uint32*>(surface_->pixels)[py * surface_->pitch / 4 + px];
        SDL_Color c;
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c.r;
    }
    static Color Red(int r) { return Color(r / 255.0f, 0, 0); }

    SceneManager scenes_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(LayerDrawing, LayersGoBySortingOrderThenRankThenShownOrder) {
    // Each case: the layer painted last covers the screen.
    struct Case {
        const char* name;
        int orderA, rankA, orderB, rankB;
        bool raiseA;
        int top;  // 10: A on top, 20: B
    };
    const Case cases[] = {
        {"lower order first", 2, 0, 1, 0, false, 10},
        {"higher order last whatever the rank", 1, 1, 2, 0, false, 20},
        {"equal order: lower rank first", 0, 1, 0, 0, false, 10},
        {"equal order and rank: shown order", 0, 0, 0, 0, false, 20},
        {"raised goes behind the others shown", 0, 0, 0, 0, true, 10},
    };
    for (const Case& c : cases) {
        TestLayer a(c.orderA, c.rankA, Fill(Red(10)));
        TestLayer b(c.orderB, c.rankB, Fill(Red(20)));
        if (c.raiseA) a.RaiseNow();
        Draw();
        EXPECT_EQ(RedAt(360, 640), c.top) << c.name;
    }
}

TEST_F(LayerDrawing, LayersNotDrawnNowOrGoneAreLeftOut) {
    TestLayer below(0, 0, Fill(Red(10)));
    {
        TestLayer gone(1, 0, Fill(Red(30)));
        Draw();
        EXPECT_EQ(RedAt(360, 640), 30);
    }
    TestLayer hidden(2, 0, Fill(Red(20)));
    hidden.drawn = false;
    Draw();
    EXPECT_EQ(RedAt(360, 640), 10);
}

TEST_F(LayerDrawing, ClipsNarrowUntilPoppedAndAClipOutsideDrawsNothing) {
    TestLayer layer(0, 0, [](Painter& p) {
        p.DrawImage(Plate({0, 0, 720, 1280}, Color(10 / 255.0f, 0, 0)));
        ASSERT_TRUE(p.PushClip({0, 0, 360, 1280}));  // the left half
        // Outside the left half: nothing left, nothing to pop.
        EXPECT_FALSE(p.PushClip({400, 0, 100, 100}));
        p.DrawImage(Plate({0, 0, 720, 640}, Color(20 / 255.0f, 0, 0)));
        p.PopClip();
        p.DrawImage(Plate({0, 1180, 720, 100}, Color(30 / 255.0f, 0, 0)));
    });
    Draw();
    EXPECT_EQ(RedAt(100, 300), 20);   // clipped plate, inside
    EXPECT_EQ(RedAt(600, 300), 10);   // clipped plate, outside the clip
    EXPECT_EQ(RedAt(600, 1250), 30);  // after the pop: the whole width again
    EXPECT_EQ(RedAt(100, 1250), 30);
}

}  // namespace
}  // namespace engine
