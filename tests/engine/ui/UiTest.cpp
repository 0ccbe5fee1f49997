/*
 * Checks canvas layout, raycasting and pointer clicks against a small scene built afresh for each
 * test: a bar along the top of the canvas with a button in it. Expected rectangles are x, y, width
 * and height, with x and y at the lower-left corner and y up, and raycast points and pointer
 * positions use the same canvas units. The pointer tests feed UiPointer one step at a time and
 * compare its pressed and claimed state with the clicks the button reports. That state outlives a
 * single test, so the fixture resets it before building the scene.
 */
#include <gmock/gmock.h>

#include <functional>

#include "../core/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Compares field by field within a thousandth of a unit, since anchors, pivots and scales are
// worked out in floats. A failure names the field but not the caller, so loops wrap their calls in
// SCOPED_TRACE.
void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

class UiTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A test may end with the pointer still held, as the last one here does; without the reset
        // the next test would start in the middle of that press.
        UiPointer::Reset();
        scene = &LoadNow(0, [](Scene& s) {
            Node& canvas = s.CreateRoot("Canvas");
            canvas.AddComponent<Canvas>();
            // A full-width bar along the top, 200 high.
            Node& bar = canvas.AddChild("Bar");
            bar.AddComponent<Image>();
            // Fetched only after the Image is added and dereferenced unchecked, so the node must
            // have its RectTransform by then.
            auto& barRect = *bar.GetComponent<RectTransform>();
            // The anchors span the parent's full width at its top edge, so a size delta of 0
            // across means as wide as the canvas, while 200 is the whole height because the
            // anchors have no vertical span.
            barRect.SetAnchors({0, 1}, {1, 1});
            barRect.SetPivot({0.5f, 1});
            barRect.SetSizeDelta({0, 200});
            barRect.SetAnchoredPosition({0, 0});
            // A button in the bar's lower-left corner, 100 x 50, 10 in from each edge.
            Node& button = bar.AddChild("Button");
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            auto& r = *button.GetComponent<RectTransform>();
            r.SetAnchors({0, 0}, {0, 0});
            r.SetPivot({0, 0});
            r.SetSizeDelta({100, 50});
            r.SetAnchoredPosition({10, 10});
            // Its label does not take hits.
            Node& label = button.AddChild("Label");
            label.AddComponent<Image>().SetRaycastTarget(false);
        });
        // Looked up by path once the scene is loaded, so renaming a node in the builder above
        // breaks this and the other Find calls.
        button = scene->Find("Canvas/Bar/Button")->GetComponent<Button>();
        clicks = button->onClick.Add([this] { ++clickCount; });
    }
    // One press, held over `via`, released at `up`, through the dispatch, in canvas units
    // (y up).
    bool Press(Vec2 down, Vec2 via, Vec2 up) {
        const bool claimed = UiPointer::Process(true, true, false, down);
        UiPointer::Process(false, true, false, via);
        UiPointer::Process(false, false, true, up);
        return claimed;
    }
    Scene* scene = nullptr;
    Button* button = nullptr;
    // Kept in the fixture because the callback writes clickCount through this.
    Subscription clicks;
    int clickCount = 0;
};

TEST_F(UiTest, AnchorsPivotAndSizesGiveRectanglesInParentAndCanvas) {
    auto& bar = *scene->Find("Canvas/Bar")->GetComponent<RectTransform>();
    ExpectRect(bar.canvasRect(), {0, 1080, 720, 200});
    EXPECT_NEAR(bar.size().x, 720, 1e-3f);
    auto& r = *button->node().GetComponent<RectTransform>();
    // The parent's origin is its pivot, here the middle of the bar's top edge. The bar's
    // lower-left corner is therefore at (-360, -200), and 10 in from each edge gives (-350, -190).
    ExpectRect(r.rectInParent(), {-350, -190, 100, 50});
    ExpectRect(r.canvasRect(), {10, 1090, 100, 50});
    EXPECT_EQ(r.anchoredPosition(), Vec2(10, 10));

    // Stretching keeps the anchored position; the size follows the parent.
    r.SetAnchors({0, 0}, {0.5f, 1});
    // With stretched anchors the delta is added to the anchored span: half the bar's width is 360
    // and its height 200, so -20 on each gives 340 x 180.
    r.SetSizeDelta({-20, -20});
    ExpectRect(r.canvasRect(), {10, 1090, 340, 180});
    // SetSize states the resulting size whatever the anchors span, unlike SetSizeDelta.
    r.SetSize({60, 30});
    ExpectRect(r.canvasRect(), {10, 1090, 60, 30});

    // The node's world position sits on the canvas plane, 10 world units over 1280.
    const Vec3 world = button->node().position();
    EXPECT_NEAR(world.z, Canvas::kPlaneDepth, 1e-4f);
    EXPECT_NEAR(world.x, Canvas::CanvasToWorld({10, 1090}).x, 1e-4f);
    // The canvas centre, y 640, is at world height 0, so the top edge is half of the 10 units
    // above it.
    EXPECT_NEAR(Canvas::CanvasToWorld({360, 1280}).y, 5, 1e-5f);

    // Scaling the parent scales the canvas rectangle round the parent's pivot.
    bar.node().SetLocalScale({0.5f, 0.5f, 1});
    // The bar's pivot is at (360, 1280) on the canvas. Halving distances from it moves x from 10
    // to 360 - 175 = 185 and y from 1090 to 1280 - 95 = 1185, and the 60 x 30 size becomes 30 x
    // 15.
    ExpectRect(r.canvasRect(), {185, 1185, 30, 15});
}

TEST_F(UiTest, ChildrenStayOnTheirAnchoredEdgesWhenTheParentChanges) {
    // A centred panel with an item hung from its top, one in its lower-left corner and a
    // stretched inset whose own child sits in the inset's top-right corner.
    Node& panelNode = scene->Find("Canvas")->AddChild("Panel");
    auto& panel = EnsureRectTransform(panelNode);
    panel.SetSize({400, 200});
    const auto add = [](Node& parent, const char* name, Vec2 min, Vec2 max, Vec2 pivot,
                        Vec2 sizeDelta, Vec2 at) -> RectTransform& {
        auto& r = EnsureRectTransform(parent.AddChild(name));
        r.SetAnchors(min, max);
        r.SetPivot(pivot);
        r.SetSizeDelta(sizeDelta);
        r.SetAnchoredPosition(at);
        return r;
    };
    auto& top = add(panelNode, "Top", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {100, 20}, {0, -30});
    auto& corner = add(panelNode, "Corner", {0, 0}, {0, 0}, {0, 0}, {40, 40}, {10, 10});
    auto& inset = add(panelNode, "Inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    auto& mark = add(inset.node(), "Mark", {1, 1}, {1, 1}, {1, 1}, {10, 10}, {0, 0});

    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"taller",
         [&] {
             panel.SetSize({400, 900});
         }},
        {"narrower by size delta",
         [&] {
             panel.SetSizeDelta({250, 900});
         }},
        {"pivot at the top",
         [&] {
             panel.SetPivot({0.5f, 1});
         }},
        {"pivot at a corner",
         [&] {
             panel.SetPivot({0, 0});
         }},
        {"stretched over the canvas",
         [&] {
             panel.SetAnchors({0, 0}, {1, 1});
         }},
    };
    // The changes build on one another, as the panel is not restored between cases. Expectations
    // are therefore taken from the panel's current rectangle rather than from fixed numbers.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        k.apply();
        const Rect p = panel.canvasRect();
        // The item's centre pivot hangs 30 below the top edge and it is 20 high, so its lower edge
        // is 40 below the top.
        ExpectRect(top.canvasRect(), {p.center().x - 50, p.yMax() - 40, 100, 20});
        ExpectRect(corner.canvasRect(), {p.x + 10, p.y + 10, 40, 40});
        ExpectRect(inset.canvasRect(), {p.x + 10, p.y + 10, p.width - 20, p.height - 20});
        // The inset ends 10 short of the panel's corner and the mark reaches 10 further in, hence
        // 20. This also proves that a change passes down through two levels.
        ExpectRect(mark.canvasRect(), {p.xMax() - 20, p.yMax() - 20, 10, 10});
        EXPECT_EQ(top.anchoredPosition(), Vec2(0, -30));
    }
}

TEST_F(UiTest, RaycastFindsTheTopMostTargetAndGroupsCanBlockIt) {
    Graphic* barImage = scene->Find("Canvas/Bar")->GetComponent<Image>();
    Graphic* buttonImage = button->node().GetComponent<Image>();
    EXPECT_EQ(Raycaster::Raycast({50, 1110}), buttonImage) << "the label is no target";
    EXPECT_EQ(Raycaster::Raycast({500, 1110}), barImage);
    EXPECT_EQ(Raycaster::Raycast({500, 500}), nullptr);

    auto& group = scene->Find("Canvas/Bar")->AddComponent<CanvasGroup>();
    // The group sits on the bar but also covers the button beneath it, so the ray finds neither.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Raycaster::Raycast({50, 1110}), nullptr);
    group.SetBlocksRaycasts(true);
    button->node().SetActive(false);
    EXPECT_EQ(Raycaster::Raycast({50, 1110}), barImage);
    button->node().SetActive(true);

    // A later canvas with a higher sorting order covers the first.
    Node& overlay = scene->CreateRoot("Overlay");
    overlay.AddComponent<Canvas>().SetSortingOrder(5);
    Node& dim = overlay.AddChild("Dim");
    dim.AddComponent<Image>();
    dim.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    dim.GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    EXPECT_EQ(Raycaster::Raycast({50, 1110}), dim.GetComponent<Image>());
    // The overlay's image, the button's and the bar's; the label is left out here too.
    EXPECT_EQ(Raycaster::RaycastAll({50, 1110}).size(), 3u);
}

TEST_F(UiTest, AMaskKeepsPointerHitsInsideItsRectangle) {
    // A 100-unit viewport whose item runs 200 units below it, as a scrolled list's does.
    Node& view = scene->Find("Canvas")->AddChild("View");
    auto& vrt = EnsureRectTransform(view);
    vrt.SetAnchors({0, 0}, {0, 0});
    vrt.SetPivot({0, 0});
    vrt.SetSize({300, 100});
    vrt.SetAnchoredPosition({0, 300});
    Node& item = view.AddChild("Item");
    auto& irt = EnsureRectTransform(item);
    irt.SetAnchors({0, 0}, {0, 0});
    irt.SetPivot({0, 0});
    irt.SetSize({300, 300});
    // The item covers y 100 to 400 on the canvas and the viewport only 300 to 400, so (150, 150)
    // is on the item but outside the viewport.
    irt.SetAnchoredPosition({0, -200});
    Graphic* image = &item.AddComponent<Image>();

    EXPECT_EQ(Raycaster::Raycast({150, 350}), image);
    EXPECT_EQ(Raycaster::Raycast({150, 150}), image) << "no mask yet";
    auto& mask = view.AddComponent<RectMask>();
    EXPECT_EQ(Raycaster::Raycast({150, 350}), image);
    EXPECT_EQ(Raycaster::Raycast({150, 150}), nullptr) << "outside the viewport";
    mask.SetEnabled(false);
    EXPECT_EQ(Raycaster::Raycast({150, 150}), image);
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    struct Case {
        const char* name;
        Vec2 down, via, up;
        bool interactable, groupInteractable;
        bool claimed;
        int clicks;
    };
    // Within the tap slop of `on`, and a drag's length away, all on the button.
    const Vec2 on{50, 1110}, onLabel{40, 1100}, farOn{100, 1135};
    const Vec2 bar{500, 1110}, empty{300, 300};
    for (const Case& c : {Case{"tap", on, on, onLabel, true, true, true, 1},
                          Case{"finger trembles", on, onLabel, on, true, true, true, 1},
                          Case{"dragged over it", on, farOn, farOn, true, true, true, 0},
                          Case{"dragged and back", on, farOn, on, true, true, true, 0},
                          Case{"slid off", on, bar, bar, true, true, true, 0},
                          Case{"slid off and back", on, bar, on, true, true, true, 0},
                          Case{"slid on", bar, bar, on, true, true, true, 0},
                          Case{"not interactable", on, on, on, false, true, true, 0},
                          Case{"group off", on, on, on, true, false, true, 0},
                          Case{"empty space", empty, empty, empty, true, true, false, 0}}) {
        SCOPED_TRACE(c.name);
        clickCount = 0;
        button->SetInteractable(c.interactable);
        // The group is added in the first case and reused afterwards. Both interactable flags are
        // set in every case because they carry over from the one before.
        CanvasGroup* g = scene->Find("Canvas")->GetComponent<CanvasGroup>();
        if (!g) g = &scene->Find("Canvas")->AddComponent<CanvasGroup>();
        g->SetInteractable(c.groupInteractable);
        EXPECT_EQ(Press(c.down, c.via, c.up), c.claimed);
        EXPECT_EQ(clickCount, c.clicks);
        EXPECT_FALSE(UiPointer::claimed()) << "released";
    }
    // UiPointer keeps its own running count, which is not zeroed per case like the fixture's: one
    // for the tap and one for the trembling finger.
    EXPECT_EQ(UiPointer::clickCount(), 2);
}

// A held press shows on its button exactly while a release there would click it.
TEST_F(UiTest, AButtonIsShownPressedWhileTheHeldPointerIsOnIt) {
    const Vec2 on{50, 1110}, onLabel{40, 1100}, bar{500, 1110};
    EXPECT_EQ(UiPointer::pressed(), nullptr);
    UiPointer::Process(true, true, false, on);
    EXPECT_EQ(UiPointer::pressed(), button);
    UiPointer::Process(false, true, false, onLabel);
    EXPECT_EQ(UiPointer::pressed(), button) << "trembling on it";
    button->SetInteractable(false);
    // No Process call comes between these checks: pressed() follows the button's current state,
    // while the press itself survives being switched off and on.
    EXPECT_EQ(UiPointer::pressed(), nullptr) << "no longer interactable";
    button->SetInteractable(true);
    EXPECT_EQ(UiPointer::pressed(), button) << "interactable again";
    UiPointer::CancelPress();
    EXPECT_EQ(UiPointer::pressed(), nullptr) << "cancelled (a list dragged by it)";
    // Releasing over the button after the cancel must not click; the count of 0 checked further
    // down covers this release as well.
    UiPointer::Process(false, false, true, on);

    // Slid off it, the press is a drag: back on the button it stays one.
    UiPointer::Process(true, true, false, on);
    const struct {
        Vec2 at;
        bool pressed;
    } moves[] = {{onLabel, true}, {bar, false}, {on, false}};
    // The order matters: the last point is the one the press began on, yet it no longer counts
    // once the bar has been visited.
    for (const auto& m : moves) {
        UiPointer::Process(false, true, false, m.at);
        EXPECT_EQ(UiPointer::pressed() == button, m.pressed) << m.at.x << " " << m.at.y;
    }
    UiPointer::Process(false, false, true, on);
    EXPECT_EQ(clickCount, 0);
    UiPointer::Process(true, true, false, on);
    UiPointer::Process(false, false, true, on);
    EXPECT_EQ(UiPointer::pressed(), nullptr) << "released";
    EXPECT_EQ(clickCount, 1);
    UiPointer::Process(true, true, false, bar);
    EXPECT_EQ(UiPointer::pressed(), nullptr) << "pressed beside it";
}

}  // namespace
