/*
 * Draws small scenes into an SDL software surface and reads the pixels back to check placement,
 * blending, caching and partial redraws. RenderScene owns the surface, the SDL renderer and the
 * Renderer; a test calls Load, which builds the scene at once, then Draw, then samples with At or
 * walks the surface itself. Counters such as texturesCreated speak of the latest Draw, so they are
 * read before the next one. The redraw, backdrop and band tests draw one scene along two paths and
 * compare the pictures. The camera and the headless backend are tested without the fixture.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

TEST(Camera, ConvertsBetweenScreenAndWorldWithLetterboxing) {
    Camera camera;
    camera.SetScreenSize({1440, 1280});  // wider than the canvas: bars left and right
    // The canvas is 720 by 1280 and is fitted whole: the scale is the smaller of 1440 / 720 = 2
    // and 1280 / 1280 = 1, and the 720 spare pixels are split into two bars of 360.
    EXPECT_FLOAT_EQ(camera.canvasScale(), 1);
    EXPECT_EQ(camera.canvasOrigin(), Vec2(360, 0));
    const Vec3 center = camera.ScreenToWorldPoint({720, 640});
    EXPECT_FLOAT_EQ(center.x, 0);
    EXPECT_FLOAT_EQ(center.y, 0);
    EXPECT_FLOAT_EQ(center.z, 90);
    EXPECT_FLOAT_EQ(camera.ScreenToWorldPoint({720, 0}).y, 5);  // top of the canvas
    EXPECT_FLOAT_EQ(camera.ScreenToWorldPoint({1080, 640}).x, 360.0f / 128);

    camera.SetScreenSize({360, 1280});  // narrower: bars above and below
    EXPECT_FLOAT_EQ(camera.canvasScale(), 0.5f);
    EXPECT_EQ(camera.canvasOrigin(), Vec2(0, 320));
    const Vec3 world = camera.ScreenToWorldPoint({100, 400});
    const Vec2 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 400, 1e-3);
    // The canvas and the camera agree on where a canvas point lies in the world.
    const Vec3 fromCanvas = Canvas::CanvasToWorld({180, 320});
    // Canvas y runs up and screen y down, so canvas (180, 320) lands 180 * 0.5 = 90 pixels from
    // the left and (1280 - 320) * 0.5 = 480 below the canvas's top edge at 320, on row 800.
    const Vec2 onScreen = camera.WorldToScreenPoint(fromCanvas);
    EXPECT_NEAR(onScreen.x, 90, 1e-3);
    EXPECT_NEAR(onScreen.y, 320 + (1280 - 320) * 0.5f, 1e-3);
}

// A 720 x 1280 software target, scenes built by each test.
class RenderScene : public ::testing::Test {
  protected:
    void SetUp() override { Open(720, 1280); }
    void TearDown() override {
        scenes_.UnloadAll();
        Close();
    }
    // Opening again first closes what is open: a test may redraw at another size, or onto a
    // target of another format (a window's, without alpha) that the renderer is told of.
    void Open(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
        Close();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        ASSERT_NE(surface_, nullptr);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(target_, nullptr);
        renderer_ = std::make_unique<Renderer>(target_, format);
    }
    // Releases in the reverse order of Open: the Renderer draws through target_, and target_
    // writes into the pixels of surface_, so each goes before what it uses. Nulling the two
    // pointers lets Close run again on a closed fixture, as happens when a test closes itself and
    // TearDown follows.
    void Close() {
        renderer_.reset();
        if (target_) SDL_DestroyRenderer(target_);
        if (surface_) SDL_FreeSurface(surface_);
        target_ = nullptr;
        surface_ = nullptr;
    }
    // LoadScene leaves the load pending and ApplyPendingLoad carries it out, so build has run when
    // Load returns. Tests count on that: right afterwards they use the Label and Image pointers
    // that their builder filled in.
    void Load(std::function<void(Scene&)> build) {
        scenes_.RegisterScene(0, "test", std::move(build));
        ASSERT_TRUE(scenes_.LoadScene(0));
        scenes_.ApplyPendingLoad();
    }
    void Draw() { renderer_->Draw(scenes_, surface_->w, surface_->h); }
    // Colour at a canvas point (origin bottom-left, y up).
    SDL_Color At(float x, float y) const {
        // Meant for the 720 x 1280 target, with x from 0 to below 720 and y above 0 up to 1280.
        // The flip turns y = 789.5 into 490.5, cut to row 490; y = 0 would give row 1280, one past
        // the last. The pitch is in bytes, hence the division by 4.
        const int px = static_cast<int>(x), py = static_cast<int>(1280 - y);
        const Uint32 v =
            static_cast<const Uint32*>(surface_->pixels)[py * surface_->pitch / 4 + px];
        SDL_Color c;
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The center is in canvas units from the bottom-left corner, while an anchored position counts
    // from the parent's middle: (200, 1000) becomes (-160, 360). This holds for a parent whose own
    // middle is the canvas's, such as the canvas itself or a group left at its default place. The
    // image returned belongs to the scene.
    static Image& AddImage(Node& parent, std::string sprite, Color color, Vec2 center, Vec2 size) {
        Node& node = parent.AddChild("image");
        auto& rect = EnsureRectTransform(node);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center - Vec2{360, 640});
        auto& image = node.AddComponent<Image>();
        image.SetSprite(std::move(sprite));
        image.SetColor(color);
        return image;
    }
    struct Mixed {
        Image* disc = nullptr;
        Image* bar = nullptr;
        Label* label = nullptr;
        LineRenderer* line = nullptr;
    };
    // A gradient, translucent discs, a rounded rectangle, a partly filled bar, a label and a
    // line over them.
    Mixed LoadMixedScene() {
        Mixed m;
        // The builder writes through these references into m, so it has to run before m is
        // returned, which Load sees to. The pointers are borrowed from the scene and end with
        // scenes_.UnloadAll().
        Image*& disc = m.disc;
        Image*& bar = m.bar;
        Label*& label = m.label;
        LineRenderer*& line = m.line;
        Load([&](Scene& scene) {
            Node& canvas = AddCanvas(scene, 0);
            AddImage(canvas, Renderer::Gradient("#203040"), Color(0.8f, 0.4f, 0.2f), {360, 640},
                     {720, 1280});
            AddImage(canvas, Renderer::kCircle, Color(1, 1, 1, 0.3f), {360, 640}, {400, 400});
            disc = &AddImage(canvas, Renderer::kCircle, Color(0, 0.5f, 1, 0.6f), {300, 600},
                             {160, 160});
            AddImage(canvas, Renderer::Rounded(20), Color(1, 1, 0, 0.5f), {420, 660}, {200, 120});
            bar = &AddImage(canvas, "", Color(0, 1, 0), {360, 200}, {400, 40});
            bar->SetType(Image::Type::Filled);
            bar->SetFillAmount(0.3f);
            Node& text = canvas.AddChild("label");
            EnsureRectTransform(text).SetSizeDelta({500, 120});
            label = &text.AddComponent<Label>();
            label->SetText(ArabicShaper::shape("كتاب", true, false));
            label->SetFontSize(70);
            Node& lineNode = scene.CreateRoot("line");
            line = &lineNode.AddComponent<LineRenderer>();
            line->SetPositions(
                {Canvas::CanvasToWorld({100, 900}), Canvas::CanvasToWorld({600, 1000})});
            line->SetWidth(0.15f);
            line->SetColor(Color(1, 0, 0, 0.8f));
            line->SetSortingOrder(1);
        });
        return m;
    }
    void CheckBackdropAgainstFullRedraw();
    static Node& AddCanvas(Scene& scene, int order) {
        Node& node = scene.CreateRoot("canvas");
        node.AddComponent<Canvas>().SetSortingOrder(order);
        return node;
    }

    SceneManager scenes_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// Alpha is not compared. The slack of 3 levels takes up the rounding of blends: half-transparent
// black over full red is 127.5, which may be stored as 127 or 128.
void ExpectColor(SDL_Color c, int r, int g, int b, const char* where) {
    EXPECT_NEAR(c.r, r, 3) << where;
    EXPECT_NEAR(c.g, g, 3) << where;
    EXPECT_NEAR(c.b, b, 3) << where;
}

// A gradient is drawn as strips side by side: a width that is no whole number of strips ends
// at its own edge, and every row keeps one colour across.
TEST_F(RenderScene, GradientFillsItsRectangleExactlyWithPlainRows) {
    Open(720, 1280);
    Load([](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(1, 0, 0), {360, 640}, {720, 1280});
        // The image's own colour is the top of the gradient and the colour in the sprite's name
        // the bottom, so green must turn to blue. The red behind gives away a strip that stops
        // short or runs over.
        AddImage(canvas, Renderer::Gradient("#0000ff"), Color(0, 1, 0), {360, 640}, {690, 300});
    });
    Draw();
    // The rectangle spans x 15..705 and y 490..790 in canvas units (1 pixel each here).
    ExpectColor(At(16, 789.5f), 0, 255, 0, "top row, left");
    ExpectColor(At(704, 789.5f), 0, 255, 0, "top row, right");
    ExpectColor(At(16, 490.5f), 0, 0, 255, "bottom row, left");
    ExpectColor(At(704, 490.5f), 0, 0, 255, "bottom row, right");
    // At cuts x to a whole pixel, so 705.5 reads column 705, the first past the right edge, and
    // 14.5 reads column 14, the last before the left one.
    ExpectColor(At(705.5f, 640), 255, 0, 0, "right of the rectangle");
    ExpectColor(At(14.5f, 640), 255, 0, 0, "left of the rectangle");
    for (float y : {500.5f, 640.5f, 780.5f}) {
        const SDL_Color left = At(15.5f, y), right = At(704.5f, y);
        EXPECT_EQ(left.r, right.r);
        EXPECT_EQ(left.g, right.g);
        EXPECT_EQ(left.b, right.b);
    }
    Close();
}

TEST_F(RenderScene, DrawsShapesInHierarchyOrderWithGroupAlphaAndFill) {
    Load([](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(1, 0, 0), {360, 640}, {720, 1280});
        AddImage(canvas, Renderer::kCircle, Color(0, 0, 1), {200, 1000}, {200, 200});
        AddImage(canvas, Renderer::Rounded(40), Color(0, 1, 0), {500, 1000}, {200, 200});
        AddImage(canvas, "", Color(1, 1, 0), {520, 1000}, {40, 40});  // later sibling on top
        // Alphas of nested groups multiply. The black image in group covers the red by half,
        // leaving 255 * 0.5 = 128; the one in inner covers it by 0.5 * 0.5 = 0.25, leaving 255 *
        // 0.75 = 191. The one in own takes nothing from the group above and comes out wholly
        // black.
        Node& group = canvas.AddChild("group");
        EnsureRectTransform(group);
        group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        AddImage(group, "", Color(0, 0, 0), {200, 600}, {100, 100});
        AddImage(group, Renderer::kCircle, Color(1, 1, 1), {450, 600}, {60, 60});
        Node& inner = group.AddChild("inner");
        EnsureRectTransform(inner);
        inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        AddImage(inner, "", Color(0, 0, 0), {300, 450}, {60, 60});
        Node& own = group.AddChild("own");
        EnsureRectTransform(own);
        own.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
        AddImage(own, "", Color(0, 0, 0), {600, 600}, {60, 60});
        // Filling runs from the left, and both bars span x 160 to 560. A quarter of the first
        // reaches 260, so x 180 is white and 400 still red; half of the second reaches 360, so 300
        // is cyan and 420 red.
        auto& bar = AddImage(canvas, "", Color(1, 1, 1), {360, 300}, {400, 50});
        bar.SetType(Image::Type::Filled);
        bar.SetFillAmount(0.25f);
        auto& rounded =
            AddImage(canvas, Renderer::Rounded(20), Color(0, 1, 1), {360, 200}, {400, 50});
        rounded.SetType(Image::Type::Filled);
        rounded.SetFillAmount(0.5f);
    });
    Draw();
    ExpectColor(At(200, 1000), 0, 0, 255, "circle centre");
    ExpectColor(At(110, 1090), 255, 0, 0, "outside the circle, inside its box");
    ExpectColor(At(500, 1050), 0, 255, 0, "rounded rectangle");
    // The corner's arc has its centre at (440, 1060) and a radius of 40; the sample is 35 off both
    // ways, about 49.5 away, and so lies outside.
    ExpectColor(At(405, 1095), 255, 0, 0, "rounded corner cut off");
    ExpectColor(At(520, 1000), 255, 255, 0, "later sibling on top");
    ExpectColor(At(200, 600), 128, 0, 0, "half-transparent group over red");
    ExpectColor(At(180, 300), 255, 255, 255, "filled part");
    ExpectColor(At(400, 300), 255, 0, 0, "unfilled part");
    ExpectColor(At(450, 600), 255, 128, 128, "circle in the half-transparent group");
    ExpectColor(At(300, 450), 191, 0, 0, "a half-transparent group in another");
    ExpectColor(At(600, 600), 0, 0, 0, "a group ignoring the ones above");
    ExpectColor(At(300, 200), 0, 255, 255, "filled part of a rounded bar");
    ExpectColor(At(420, 200), 255, 0, 0, "unfilled part of a rounded bar");
    // Filling cuts the shape off at the right and keeps its rounded left end: the sample is about
    // 26 units from the arc's centre at (180, 205), beyond the radius of 20.
    ExpectColor(At(162, 224), 255, 0, 0, "the rounded bar's corner");
    // Drawn again, no shape is made anew.
    Draw();
    // The 0 speaks of the second Draw alone. The cache holds one shape for each of the four round
    // images, which differ in size or radius; the plain rectangles add none.
    EXPECT_EQ(renderer_->texturesCreated(), 0);
    EXPECT_EQ(renderer_->shapes().size(), 4u);
}

// Large opaque shapes are drawn in pieces (their covered middle stored, their outline blended):
// every pixel still shows the shape's coverage of it over what lies beneath.
TEST_F(RenderScene, LargeOpaqueShapesShowTheirCoverageAtEveryPixel) {
    struct Shape {
        const char* sprite;
        Vec2 center, size;
        float radius;
    };
    // The radius repeats what the sprite means, for ShapeCache::Coverage to compute with: the 30
    // in the rounded sprite's name, and half the side for the circle, 301 / 2 = 150.5. Sprite,
    // size and radius must be changed together. The odd sides put edges on half pixels, which have
    // to be rounded.
    const Shape shapes[] = {{"@rounded:30", {200, 900}, {300, 201}, 30},
                            {Renderer::kCircle, {460, 400}, {301, 301}, 150.5f}};
    Load([&](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(1, 0, 0), {360, 640}, {720, 1280});
        for (const Shape& shape : shapes)
            AddImage(canvas, shape.sprite, Color(0, 0.5f, 1), shape.center, shape.size);
    });
    Draw();
    for (const Shape& shape : shapes) {
        const int w = static_cast<int>(shape.size.x), h = static_cast<int>(shape.size.y);
        // The box's first pixel, with halves rounded away from zero: the circle's left edge at 460
        // - 150.5 = 309.5 becomes column 310, and its top at 1280 - 400 - 150.5 = 729.5 becomes
        // row 730. The renderer has to snap the same way, or the comparison is off by a pixel.
        const int x0 = static_cast<int>(std::lround(shape.center.x - shape.size.x / 2));
        const int y0 = static_cast<int>(std::lround(1280 - shape.center.y - shape.size.y / 2));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The share of the pixel that the shape covers, by which the colours are mixed: 1
                // - k of the red beneath and k of the shape's own. At k = 0.4 that is about (153,
                // 51, 102).
                const double k = ShapeCache::Coverage(x, y, w, h, shape.radius) / 255.0;
                const Uint32 v = static_cast<const Uint32*>(
                    surface_->pixels)[(y0 + y) * surface_->pitch / 4 + x0 + x];
                Uint8 r, g, b;
                SDL_GetRGB(v, surface_->format, &r, &g, &b);
                ASSERT_NEAR(r, 255 * (1 - k), 2) << shape.sprite << " at " << x << "," << y;
                ASSERT_NEAR(g, 128 * k, 2) << shape.sprite << " at " << x << "," << y;
                ASSERT_NEAR(b, 255 * k, 2) << shape.sprite << " at " << x << "," << y;
            }
    }
}

TEST_F(RenderScene, SortsLinesAmongCanvases) {
    Load([](Scene& scene) {
        AddImage(AddCanvas(scene, 0), "", Color(0, 0, 1), {360, 640}, {720, 1280});
        AddImage(AddCanvas(scene, 2), "", Color(0, 1, 0), {600, 640}, {100, 100});
        Node& lineNode = scene.CreateRoot("line");
        auto& line = lineNode.AddComponent<LineRenderer>();
        // Created last, the line still goes between the canvases of order 0 and 2. It reaches 12.8
        // units to either side of y 640, up to 652.8, so y 660 is clear of it, and at x 600 it
        // passes beneath the upper canvas's square.
        line.SetPositions({Canvas::CanvasToWorld({100, 640}), Canvas::CanvasToWorld({700, 640})});
        line.SetWidth(0.2f);  // 25.6 canvas units
        line.SetColor(Color(1, 1, 1));
        line.SetSortingOrder(1);
    });
    Draw();
    ExpectColor(At(300, 640), 255, 255, 255, "line over the lower canvas");
    ExpectColor(At(300, 660), 0, 0, 255, "beside the line");
    ExpectColor(At(600, 640), 0, 255, 0, "higher canvas over the line");
}

TEST_F(RenderScene, RasterisesALabelOnlyWhenItsTextOrSizeChanges) {
    Label* label = nullptr;
    Load([&label](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(0, 0, 0), {360, 640}, {720, 1280});
        Node& node = canvas.AddChild("label");
        EnsureRectTransform(node).SetSizeDelta({600, 200});
        label = &node.AddComponent<Label>();
        label->SetText(ArabicShaper::shape("كتاب", true, false));
        label->SetFontSize(80);
    });
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 1);
    int lit = 0;
    for (int x = 260; x < 460; x += 2)
        for (int y = 600; y < 680; y += 2) lit += At(x, y).r > 128;
    EXPECT_GT(lit, 100) << "the word is drawn in the middle of its rectangle";

    // The counts follow what a raster depends on. A repeated frame and a new colour reuse it, so
    // the colour has to be applied as the raster is drawn; a new text and a new font size each
    // make one. After three rasters the label still has a single cache entry, as a new one takes
    // the place of the old.
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 0);
    label->SetColor(Color(1, 0, 0));
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 0);
    label->SetText(ArabicShaper::shape("قلم", true, false));
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 1);
    label->SetFontSize(60);
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 1);
    EXPECT_EQ(renderer_->cachedLabels(), 1u);

    // The empty scene is drawn once before the count, as entries of labels that are gone are
    // dropped in the course of a Draw.
    scenes_.UnloadAll();
    Draw();
    EXPECT_EQ(renderer_->cachedLabels(), 0u);
}

// Share of a label's inked pixels that are edge pixels (neither background nor full ink): a copy
// scaled up from a small raster has wide soft edges, text rasterised at the output's size keeps
// them about a pixel wide whatever the size.
TEST_F(RenderScene, LabelsAreRasterisedAtTheOutputsPixelSize) {
    auto build = [](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(0, 0, 0), {360, 640}, {720, 1280});
        Node& node = canvas.AddChild("label");
        EnsureRectTransform(node).SetSizeDelta({600, 200});
        auto& label = node.AddComponent<Label>();
        label.SetText(ArabicShaper::shape("كتاب قلم", true, false));
        label.SetFontSize(60);
    };
    // White text on black makes the low byte of a pixel its ink level: 1 to 249 count as edge, 250
    // and up as full ink. Without ink the share is 1, the worst there is, so a text that fails to
    // appear at the second size cannot pass as sharp.
    auto edgeShare = [this] {
        int edge = 0, inked = 0;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                const Uint32 v =
                    static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
                const int level = static_cast<int>(v & 0xff);
                inked += level > 0;
                edge += level > 0 && level < 250;
            }
        return inked ? static_cast<double>(edge) / inked : 1.0;
    };
    Load(build);
    Draw();
    const double small = edgeShare();
    scenes_.UnloadAll();
    Close();
    Open(1440, 2560);
    Load(build);
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 1);
    // Doubling the size doubles the length of the outlines and quadruples the inked area, so edges
    // a pixel wide make up about half the earlier share, under the limit of 0.7. A small raster
    // stretched to twice its size would widen its edges as well and keep the share about as it
    // was.
    EXPECT_LT(edgeShare(), small * 0.7) << "edges as sharp at twice the size";

    // Grown by its node's scale: a scaled copy while the size moves, drawn afresh once it rests.
    Node* node = scenes_.Find("canvas/label");
    ASSERT_NE(node, nullptr);
    node->SetLocalScale({1.5f, 1.5f, 1});
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 0);
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 1);
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 0);
}

// A label whose node (or a parent) is scaled draws larger by that scale: in the frames of the
// change, once settled, and when its text changes while it is scaled.
TEST_F(RenderScene, ScaledLabelsDrawLargerByTheirScale) {
    Load([](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(0, 0, 0), {360, 640}, {720, 1280});
        Node& holder = canvas.AddChild("holder");
        EnsureRectTransform(holder).SetSizeDelta({600, 200});
        Node& node = holder.AddChild("label");
        EnsureRectTransform(node).SetSizeDelta({600, 200});
        auto& label = node.AddComponent<Label>();
        label.SetText(ArabicShaper::shape("كتاب قلم", true, false));
        label.SetFontSize(40);
    });
    Node* holder = scenes_.Find("canvas/holder");
    Node* node = scenes_.Find("canvas/holder/label");
    ASSERT_TRUE(holder && node);
    auto* label = node->GetComponent<Label>();
    // Width of the inked columns, in pixels.
    auto inkWidth = [this] {
        // Starting from the far ends makes a picture without ink give -1 - 720 + 1 = -720, which
        // the check on rest catches.
        int left = surface_->w, right = -1;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                const Uint32 v =
                    static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
                if ((v & 0xff) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return right - left + 1;
    };
    Draw();
    const float rest = static_cast<float>(inkWidth());
    ASSERT_GT(rest, 50);

    // The scale sits first on the label's own node and then on its parent, so a size that heeds
    // only one of the two fails.
    for (Node* scaled : {node, holder}) {
        SCOPED_TRACE(scaled->name());
        scaled->SetLocalScale({1.5f, 1.5f, 1});
        Draw();
        EXPECT_NEAR(inkWidth() / rest, 1.5f, 0.06f) << "the frame it grew";
        Draw();
        EXPECT_NEAR(inkWidth() / rest, 1.5f, 0.06f) << "settled";
        // The trailing space adds no ink, so the width can still be held against rest. Text set
        // while scaled must come out at the scaled size in its very first frame.
        label->SetText(ArabicShaper::shape("كتاب قلم", true, false) + " ");
        Draw();
        EXPECT_NEAR(inkWidth() / rest, 1.5f, 0.06f) << "new text while scaled";
        scaled->SetLocalScale({1, 1, 1});
        Draw();
        Draw();
        EXPECT_NEAR(inkWidth() / rest, 1.0f, 0.06f) << "back at rest";
    }
}

// Text is drawn upright whatever its node is turned by, and as large as its font and scales
// make it: the bounding box of a turned rectangle is larger than the rectangle, and read as a
// scale it made every tilted letter of a wheel a size of its own.
TEST_F(RenderScene, TurnedLabelsDrawAtTheirOwnSizeWhereTheyStand) {
    Load([](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(0, 0, 0), {360, 640}, {720, 1280});
        Node& holder = canvas.AddChild("holder");
        EnsureRectTransform(holder).SetSizeDelta({110, 110});
        Node& node = holder.AddChild("label");
        EnsureRectTransform(node).SetSizeDelta({110, 110});
        auto& label = node.AddComponent<Label>();
        label.SetFont(FontFace::ArabicBold);
        label.SetText(ArabicShaper::shape("ب", true, false));
        label.SetFontSize(72);
    });
    Node* holder = scenes_.Find("canvas/holder");
    Node* node = scenes_.Find("canvas/holder/label");
    ASSERT_TRUE(holder && node);
    // The inked pixels' box: left, top, right, bottom.
    auto ink = [this] {
        // The edges are inclusive, so right - left is one less than the width. A frame without ink
        // leaves {720, 1280, -1, -1}, whose negative width fails the check on rest.
        std::array<int, 4> box{surface_->w, surface_->h, -1, -1};
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                const Uint32 v =
                    static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
                if ((v & 0xff) <= 128) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                       std::max(box[3], y)};
            }
        return box;
    };
    Draw();
    const auto rest = ink();
    ASSERT_GT(rest[2] - rest[0], 30);

    struct Case {
        Node* turned;
        float degrees;
    };
    // A square of 110 units turned by 45 degrees has a bounding box of about 156, so a text size
    // taken from that box would be far off here and slightly off at 9 or 10 degrees. Turning the
    // holder covers a turn inherited from a parent. The ink has to match to the pixel.
    for (const Case& c : {Case{node, 9}, Case{node, -10}, Case{holder, 10}, Case{node, 45}}) {
        SCOPED_TRACE(c.turned->name() + " " + std::to_string(c.degrees));
        c.turned->SetLocalRotationZ(c.degrees);
        Draw();
        EXPECT_EQ(ink(), rest);
        c.turned->SetLocalRotationZ(0);
    }
    // A turned node's scale still counts.
    node->SetLocalRotationZ(10);
    node->SetLocalScale({1.5f, 1.5f, 1});
    // The first draw may show a scaled copy; the second is the settled raster that is measured.
    // Left + right is twice the middle, so the slack of 2 lets the centre move by one pixel.
    Draw();
    Draw();
    const auto scaled = ink();
    EXPECT_NEAR(static_cast<float>(scaled[2] - scaled[0]) / (rest[2] - rest[0]), 1.5f, 0.06f);
    EXPECT_NEAR(scaled[0] + scaled[2], rest[0] + rest[2], 2) << "centred where it stands";
}

// A lone letter aligned by its ink stands with its glyph's middle on its rectangle's, however
// high or low the letter sits on the line; scaled, it stays there.
TEST_F(RenderScene, InkAlignedLettersCentreTheirGlyphs) {
    Load([](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(0, 0, 0), {360, 640}, {720, 1280});
        Node& node = canvas.AddChild("label");
        EnsureRectTransform(node).SetSizeDelta({110, 110});
        auto& label = node.AddComponent<Label>();
        label.SetFont(FontFace::ArabicBold);
        label.SetFontSize(72);
    });
    Node* node = scenes_.Find("canvas/label");
    ASSERT_TRUE(node);
    auto* label = node->GetComponent<Label>();
    // Twice the middle row of the inked pixels (the rectangle's middle is row 640).
    auto inkMiddle2 = [this] {
        // Finds the first and the last row with ink; one inked pixel settles a row, hence the
        // break. The sum stays a whole number where the middle might not: rows 620 to 660 give
        // 1280, which is 2 * 640. Without ink it is -2 and fails the centring checks.
        int top = -1, bottom = -1;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x)
                if ((static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x] &
                     0xff) > 128) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
        return top + bottom;
    };
    for (const char* letter : {"ا", "ب", "ك", "ة", "ن"}) {
        SCOPED_TRACE(letter);
        label->SetText(ArabicShaper::shape(letter, true, false));
        label->SetAlignment(HAlign::Center, VAlign::Ink);
        node->SetLocalScale({1, 1, 1});
        Draw();
        // As the measure is doubled, a slack of 3 is 1.5 rows; the 4 allowed in the frame of
        // growth is 2 rows.
        EXPECT_NEAR(inkMiddle2(), 2 * 640, 3);
        node->SetLocalScale({1.5f, 1.5f, 1});
        Draw();
        EXPECT_NEAR(inkMiddle2(), 2 * 640, 4) << "the frame it grew";
        Draw();
        EXPECT_NEAR(inkMiddle2(), 2 * 640, 3) << "settled";
    }
    // Centred by its line, the alef rides high.
    label->SetText(ArabicShaper::shape("ا", true, false));
    label->SetAlignment(HAlign::Center, VAlign::Middle);
    node->SetLocalScale({1, 1, 1});
    Draw();
    // Rows count downwards, so a smaller sum is higher: below 1270 the middle lies more than 5
    // rows above the rectangle's. This shows that the centring in the loop comes from VAlign::Ink
    // and not from glyphs that happen to sit in the middle.
    EXPECT_LT(inkMiddle2(), 2 * 640 - 10);
}

// The software renderer redraws only what changed since the last frame: after every kind of
// change its target must hold exactly what a full redraw gives, and an unchanged frame draws
// nothing.
TEST_F(RenderScene, RedrawingOnlyWhatChangedMatchesAFullRedraw) {
    SDL_Surface* fullSurface =
        SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* fullTarget = SDL_CreateSoftwareRenderer(fullSurface);
    // The reference is a Renderer of its own, with its own target and caches, that redraws the
    // whole frame. Both draw once per step, so both pass through the same stages, such as a text
    // growing and then settling.
    auto full = std::make_unique<Renderer>(fullTarget);
    full->SetDamageTracking(false);

    auto [disc, bar, label, line] = LoadMixedScene();
    auto compare = [&](const char* step) {
        Draw();
        full->Draw(scenes_, 720, 1280);
        int worst = 0, differing = 0;
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x) {
                const Uint32 a =
                    static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
                const Uint32 b =
                    static_cast<const Uint32*>(fullSurface->pixels)[y * fullSurface->pitch / 4 + x];
                int d = 0;
                // Compares the three low bytes, which hold the colours, and leaves out the top
                // one. A difference of up to 2 levels passes, as blending a part may round
                // otherwise than blending the whole.
                for (int shift = 0; shift < 24; shift += 8)
                    d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                             static_cast<int>((b >> shift) & 0xff)));
                worst = std::max(worst, d);
                differing += d > 2;
            }
        EXPECT_EQ(differing, 0) << step << ": worst difference " << worst;
        return renderer_->pixelsDrawn();
    };
    EXPECT_EQ(compare("first frame"), 720 * 1280);
    EXPECT_EQ(compare("nothing changed"), 0);

    disc->node().SetLocalPosition(disc->node().localPosition() + Vec3{40, -30, 0});
    // The disc is 160 across and moves by 40 and 30, so its old and new places fit in a box of 200
    // by 190, or 38000 pixels, well under the quarter of 230400.
    EXPECT_LT(compare("moved"), 720 * 1280 / 4);
    disc->SetColor(Color(1, 0, 1, 0.4f));
    compare("recoloured");
    label->SetText(ArabicShaper::shape("قلم", true, false));
    compare("new text");
    label->SetColor(Color(0, 0, 0));
    compare("text recoloured");
    label->node().SetLocalScale({1.3f, 1.3f, 1});
    compare("text growing (a scaled copy)");
    // Nothing in the scene changes before this frame, yet the picture does: the swap from the
    // scaled copy to a fresh raster has to count as a change.
    compare("text settled");
    bar->SetFillAmount(0.7f);
    compare("filled further");
    disc->node().SetAsLastSibling();
    compare("brought to the front");
    line->SetPositions({Canvas::CanvasToWorld({100, 900}), Canvas::CanvasToWorld({300, 700}),
                        Canvas::CanvasToWorld({650, 800})});
    compare("line redrawn");
    disc->node().SetActive(false);
    compare("hidden");
    disc->node().SetActive(true);
    compare("shown again");
    EXPECT_EQ(compare("nothing changed at the end"), 0);

    scenes_.UnloadAll();
    full.reset();
    SDL_DestroyRenderer(fullTarget);
    SDL_FreeSurface(fullSurface);
}

// Under an open dialog's dimmer the screen beneath is kept composited: what changes above it
// is drawn from that copy, what changes beneath it is drawn into the copy, and every frame
// still matches a full redraw.
TEST_F(RenderScene, BehindADimmerTheKeptBackdropMatchesAFullRedraw) {
    // The first format has an alpha channel and the second has none. Each pass unloads its scene
    // at the end, as the next one builds the mixed scene anew on another target.
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Open(720, 1280, format);
        CheckBackdropAgainstFullRedraw();
        scenes_.UnloadAll();
    }
}

void RenderScene::CheckBackdropAgainstFullRedraw() {
    SDL_Surface* fullSurface =
        SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* fullTarget = SDL_CreateSoftwareRenderer(fullSurface);
    auto full = std::make_unique<Renderer>(fullTarget);
    full->SetDamageTracking(false);

    auto [disc, bar, label, line] = LoadMixedScene();
    Image* dimmer = nullptr;
    Image* card = nullptr;
    Label* title = nullptr;
    {
        // Added to the scene already loaded, with an order above the line's 1 and the mixed
        // canvas's 0. So the whole mixed scene lies beneath the dimmer, and the card with its
        // title above it.
        Node& top = AddCanvas(*scenes_.activeScene(), 5);
        dimmer = &AddImage(top, "", Color(0, 0, 0, 0.55f), {360, 640}, {720, 1280});
        card = &AddImage(top, Renderer::Rounded(30), Color(0.95f, 0.93f, 0.88f), {360, 640},
                         {500, 520});
        Node& text = card->node().AddChild("title");
        EnsureRectTransform(text).SetSizeDelta({400, 100});
        title = &text.AddComponent<Label>();
        title->SetText(ArabicShaper::shape("تلميح", true, false));
        title->SetFontSize(60);
        title->SetColor(Color(0.05f, 0.23f, 0.24f));
    }
    auto compare = [&](const char* step) {
        Draw();
        full->Draw(scenes_, 720, 1280);
        int differing = 0;
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x) {
                const Uint32 a =
                    static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
                const Uint32 b =
                    static_cast<const Uint32*>(fullSurface->pixels)[y * fullSurface->pitch / 4 + x];
                int d = 0;
                for (int shift = 0; shift < 24; shift += 8)
                    d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                             static_cast<int>((b >> shift) & 0xff)));
                differing += d > 2;
            }
        EXPECT_EQ(differing, 0) << step;
        // Counts the pixels drawn into the kept copy in this frame, not those drawn to the target:
        // 0 means that the copy was used as it stood, and -1 that none is kept, as when the dimmer
        // is hidden.
        return renderer_->backdropPixels();
    };
    EXPECT_EQ(compare("first frame"), 720 * 1280) << "the backdrop is made whole";
    EXPECT_EQ(compare("nothing changed"), 0);
    card->node().SetLocalPosition(card->node().localPosition() + Vec3{0, 40, 0});
    EXPECT_EQ(compare("the card slides"), 0) << "nothing beneath changed";
    disc->node().SetLocalPosition(disc->node().localPosition() + Vec3{40, -30, 0});
    const std::int64_t moved = compare("a disc beneath moves");
    EXPECT_GT(moved, 0);
    // Where it was and where it is overlap: those pixels are drawn once (the disc is 160
    // units across, moved 40 and 30).
    EXPECT_LE(moved, 202 * 192) << "only where it was and is";
    label->SetText(ArabicShaper::shape("قلم", true, false));
    compare("new text beneath");
    // No compare stands between this edit and the next, so a single frame has to bring the copy up
    // to date and redraw the title above it.
    bar->SetFillAmount(0.9f);
    title->SetText(ArabicShaper::shape("متجر", true, false));
    compare("changes beneath and above at once");
    dimmer->SetColor(Color(0, 0, 0, 0.4f));
    compare("the dimmer lighter");
    dimmer->node().SetActive(false);
    EXPECT_EQ(compare("the dimmer gone"), -1);
    dimmer->node().SetActive(true);
    compare("the dimmer back");

    scenes_.UnloadAll();
    full.reset();
    SDL_DestroyRenderer(fullTarget);
    SDL_FreeSurface(fullSurface);
}

// A capture draws the frame in bands, each through a viewport shifted up by its top onto a
// target a band tall, and keeps no text masks: after every kind of change its rows must be
// exactly those of a full draw (a band edge through a scaled copy would sample it a pixel off).
TEST_F(RenderScene, DrawingInBandsMatchesAFullDraw) {
    Open(720, 1280);
    renderer_->SetDamageTracking(false);
    // SDL makes a software renderer for a surface, so one is given; a single pixel is enough, as
    // the bands are drawn to a texture.
    SDL_Surface* base = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(base);
    ASSERT_NE(software, nullptr);
    auto banded = std::make_unique<Renderer>(software);
    banded->SetDamageTracking(false);
    banded->SetKeepTextMasks(false);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    auto [disc, bar, label, line] = LoadMixedScene();
    auto compare = [&](const char* step) {
        SCOPED_TRACE(step);
        Draw();
        banded->Record(scenes_, 720, 1280);
        const auto bands = banded->Bands(40);
        int tallest = 1, covered = 0;
        for (const auto& band : bands) tallest = std::max(tallest, band.second);
        SDL_Texture* target = SDL_CreateTexture(software, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, 720, tallest);
        ASSERT_EQ(SDL_SetRenderTarget(software, target), 0);
        for (const auto& [top, rows] : bands) {
            // Each band must begin where the one before ended, and the last must end at 1280, so
            // no row is missed or drawn twice.
            EXPECT_EQ(top, covered);
            covered = top + rows;
            banded->DrawBand(top);
            const SDL_Rect part{0, 0, 720, rows};
            // Each band is read back before the next overwrites the texture, straight into its own
            // rows of frame. The height read is the band's, not the texture's, as a shorter band
            // leaves older pixels below it.
            ASSERT_EQ(SDL_RenderReadPixels(software, &part, SDL_PIXELFORMAT_ARGB8888,
                                           static_cast<Uint8*>(frame->pixels) + top * frame->pitch,
                                           frame->pitch),
                      0);
        }
        // The texture stops being the target before it is destroyed, and FinishFrame comes after
        // the last band, since the bands draw what Record took down.
        SDL_SetRenderTarget(software, nullptr);
        SDL_DestroyTexture(target);
        banded->FinishFrame();
        EXPECT_EQ(covered, 1280);
        EXPECT_GT(bands.size(), 20u);
        int differing = 0;
        for (int y = 0; y < 1280; ++y)
            differing +=
                std::memcmp(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch,
                            static_cast<const Uint8*>(frame->pixels) + y * frame->pitch,
                            720 * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows differing";
    };
    // Each change runs just before its compare, and the changes add up, so their order matters. An
    // empty one draws the same state again, which lets the scaled text settle.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"first frame", [] {}},
        {"moved",
         [&] {
             disc->node().SetLocalPosition(disc->node().localPosition() + Vec3{40, -30, 0});
         }},
        {"text recoloured", [&] { label->SetColor(Color(1, 0.5f, 0)); }},
        {"text recoloured white", [&] { label->SetColor(Color(1, 1, 1)); }},
        {"new text", [&] { label->SetText(ArabicShaper::shape("قلم", true, false)); }},
        {"text growing (a scaled copy)",
         [&] {
             label->node().SetLocalScale({1.3f, 1.3f, 1});
         }},
        {"text settled", [] {}},
        {"filled further", [&] { bar->SetFillAmount(0.7f); }},
        {"line redrawn",
         [&] {
             line->SetPositions({Canvas::CanvasToWorld({100, 900}),
                                 Canvas::CanvasToWorld({300, 700}),
                                 Canvas::CanvasToWorld({650, 800})});
         }},
    };
    for (const auto& [step, change] : steps) {
        change();
        compare(step);
    }
    scenes_.UnloadAll();
    banded.reset();
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(base);
    SDL_FreeSurface(frame);
    Close();
}

TEST_F(RenderScene, DrawsPngSpritesTinted) {
    const auto png = std::filesystem::temp_directory_path() / "harf-sprite-test.png";
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // A white sprite times the tint gives the tint itself, so the expected colour is simply (0,
    // 255, 255).
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(white, png.string().c_str()), 0);
    SDL_FreeSurface(white);
    Load([&png](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(0, 0, 0), {360, 640}, {720, 1280});
        AddImage(canvas, png.string(), Color(0, 1, 1), {360, 640}, {100, 100});
        // Had this image fallen back to a plain rectangle, red would show at (100, 100) in place
        // of the black behind.
        AddImage(canvas, "/no/such/sprite.png", Color(1, 0, 0), {100, 100}, {50, 50});
    });
    Draw();
    ExpectColor(At(360, 640), 0, 255, 255, "tinted sprite");
    ExpectColor(At(100, 100), 0, 0, 0, "missing sprite draws nothing");
    std::filesystem::remove(png);
}

// The game's vector art: rasterised at the drawn pixel size, once per size, not tinted away.
TEST_F(RenderScene, RasterisesSvgSpritesAtTheirDrawnSize) {
    const auto svg = std::filesystem::temp_directory_path() / "harf-sprite-test.svg";
    {
        // The inner block closes the stream, so the file is written out before the scene reads it.
        // The art is red all over with blue on its lower half, as y runs down in SVG, so a flipped
        // raster shows.
        std::ofstream out(svg);
        out << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
               "<polygon points='0,0 10,0 10,10 0,10' fill='#ff0000'/>"
               "<polygon points='0,5 10,5 10,10 0,10' fill='#0000ff'/></svg>";
    }
    Image* image = nullptr;
    Load([&svg, &image](Scene& scene) {
        Node& canvas = AddCanvas(scene, 0);
        AddImage(canvas, "", Color(0, 0, 0), {360, 640}, {720, 1280});
        // White leaves the art's own colours as they are. The image spans y 590 to 690, so 670
        // falls in its upper half and 610 in its lower.
        image = &AddImage(canvas, svg.string(), Color::White(), {360, 640}, {100, 100});
        AddImage(canvas, "/no/such/art.svg", Color::White(), {100, 100}, {50, 50});
    });
    Draw();
    ExpectColor(At(360, 670), 255, 0, 0, "upper half of the art");
    ExpectColor(At(360, 610), 0, 0, 255, "lower half of the art");
    ExpectColor(At(100, 100), 0, 0, 0, "missing art draws nothing");
    EXPECT_EQ(renderer_->texturesCreated(), 1);
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 0) << "same size: the same texture";
    image->node().SetLocalScale({1.02f, 1.02f, 1});
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 0) << "a size in the same step: the same texture";
    ExpectColor(At(360, 670), 255, 0, 0, "drawn scaled from it");
    image->node().SetLocalScale({2, 2, 1});
    Draw();
    EXPECT_EQ(renderer_->texturesCreated(), 1) << "a new size is rasterised afresh";
    // At twice the size the image spans y 540 to 740, so this point lies beyond the smaller art,
    // which ended at 690.
    ExpectColor(At(360, 735), 255, 0, 0, "the larger art's upper half");
    std::filesystem::remove(svg);
}

// The PNG is encoded from the frame's own rows (ARGB words): a channel swapped on the way
// shows in the colour read back. The capture's renderer is given back when captures stop, and
// the next one draws afresh.
TEST(HeadlessBackend, WritesARealScreenshotAgainAfterReleasingItsRenderer) {
    SceneManager scenes;
    scenes.RegisterScene(0, "test", [](Scene& scene) {
        Node& canvas = scene.CreateRoot("canvas");
        canvas.AddComponent<Canvas>();
        Node& node = canvas.AddChild("fill");
        EnsureRectTransform(node).SetSizeDelta({720, 1280});
        node.AddComponent<Image>().SetColor(Color::FromHex("#0e3b3c"));
        Node& dot = canvas.AddChild("dot");
        EnsureRectTransform(dot).SetSizeDelta({100, 100});
        dot.AddComponent<Image>().SetColor(Color::FromHex("#f0a020"));
    });
    ASSERT_TRUE(scenes.LoadScene(0));
    scenes.ApplyPendingLoad();
    HeadlessBackend backend;
    backend.Render(scenes);
    const auto path = std::filesystem::temp_directory_path() / "harf-headless-shot.png";
    auto expectShot = [&](const char* when) {
        SCOPED_TRACE(when);
        std::string error;
        ASSERT_TRUE(backend.SaveScreenshot(path.string(), error)) << error;
        SDL_Surface* png = IMG_Load(path.string().c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->w, 720);
        EXPECT_EQ(png->h, 1280);
        // RGBA32 means the bytes R, G, B, A in that order in memory on either endianness, so pixel
        // can read them by index whatever format IMG_Load chose.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(png);
        ASSERT_NE(rgba, nullptr);
        auto pixel = [&](int x, int y) {
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            return SDL_Color{p[0], p[1], p[2], p[3]};
        };
        const SDL_Color fill = pixel(20, 20), dot = pixel(360, 640);
        ExpectColor(fill, 0x0e, 0x3b, 0x3c, "the background");
        ExpectColor(dot, 0xf0, 0xa0, 0x20, "the centre");
        EXPECT_EQ(fill.a, 255);
        SDL_FreeSurface(rgba);
    };
    expectShot("first capture");
    EXPECT_TRUE(backend.capturing());
    // Frames rendered without a capture bring on the release: after kIdleFrames of them the
    // backend no longer counts as capturing, and the next expectShot has to start from nothing.
    for (int frame = 0; frame < HeadlessBackend::kIdleFrames; ++frame) backend.Render(scenes);
    EXPECT_FALSE(backend.capturing());
    expectShot("after the release");
    std::filesystem::remove(path);
    std::string error;
    // No directory can be made under /proc, so saving must fail: the result is false, error holds
    // a message and no file is left.
    EXPECT_FALSE(backend.SaveScreenshot("/proc/no/such/dir/x.png", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists("/proc/no/such/dir/x.png"));
    scenes.UnloadAll();
}

}  // namespace
}  // namespace engine
