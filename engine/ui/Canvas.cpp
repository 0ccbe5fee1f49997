/*
 * Keeps the shared list of enabled canvases and converts points between screen pixels, canvas
 * units and the world. Enabling appends a canvas to the list and disabling or destroying removes
 * it, so the list stays in enabling order until BringToFront moves one to the end. ActiveCanvases
 * sorts a copy for drawing. Paint hands the node tree to a CanvasPainter that is kept between
 * calls.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

}  // namespace

bool Canvas::isRootCanvas() const {
    const Node* parent = node().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::OnAttached() {
    if (isRootCanvas()) {
        node().SetLocalPosition({0, 0, kPlaneDepth});
        node().SetLocalScale({kWorldPerCanvasUnit, kWorldPerCanvasUnit, 1});
    }
    EnsureRectTransform(node());
}

void Canvas::OnEnable() {
    enabledCanvases().push_back(this);
    Show();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases(), this);
    Hide();
}

Canvas::~Canvas() {
    // Does nothing when OnDisable has already removed the canvas; otherwise the list would keep a
    // dangling pointer.
    std::erase(enabledCanvases(), this);
}

bool Canvas::drawnNow() const {
    return isRootCanvas() && node().activeInHierarchy();
}

void Canvas::Paint(Painter& painter) {
    if (!painter_) painter_ = std::make_unique<CanvasPainter>();
    painter_->Paint(node(), painter);
}

void Canvas::BringToFront() {
    auto& list = enabledCanvases();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    list.push_back(this);
    Raise();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> list = enabledCanvases();
    // Must be stable: canvases of equal sorting order keep their list order, which BringToFront
    // relies on.
    std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return list;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen, Vec2 screenSize) {
    // The smaller ratio fits both sides: a 1440 x 1280 screen gives min(2, 1) = 1, leaving 360
    // pixels free at the left and right.
    const float scale = std::min(screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight);
    // Avoids dividing by zero below when the screen has no size.
    if (scale <= 0) return FromTopLeft(screen);
    const Vec2 offset{(screenSize.x - kReferenceWidth * scale) / 2,
                      (screenSize.y - kReferenceHeight * scale) / 2};
    return FromTopLeft((screen - offset) / scale);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint, Vec2 screenSize) {
    const float scale = std::min(screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight);
    const Vec2 offset{(screenSize.x - kReferenceWidth * scale) / 2,
                      (screenSize.y - kReferenceHeight * scale) / 2};
    return ToTopLeft(canvasPoint) * scale + offset;
}

Vec3 Canvas::CanvasToWorld(Vec2 p) {
    return {(p.x - kReferenceWidth / 2) * kWorldPerCanvasUnit,
            (p.y - kReferenceHeight / 2) * kWorldPerCanvasUnit, kPlaneDepth};
}

Vec2 Canvas::WorldToCanvas(Vec3 w) {
    return {w.x / kWorldPerCanvasUnit + kReferenceWidth / 2,
            w.y / kWorldPerCanvasUnit + kReferenceHeight / 2};
}

}  // namespace engine
