#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Layer.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {

// Root of a UI tree. A root canvas places its node so that the 720 x 1280 reference canvas
// fills the camera's view: 10 world units over 1280 canvas units, in the plane at depth 90,
// centred on the camera axis. Canvas units are y up, origin at the bottom-left corner. A root
// canvas is a layer of the renderer: it hands it what its tree shows (CanvasPainter).
class Canvas : public Component, public Layer {
  public:
    static constexpr float kReferenceWidth = Camera::kCanvasWidth;
    static constexpr float kReferenceHeight = Camera::kCanvasHeight;
    static constexpr float kWorldUnitsPerHeight = 10;
    static constexpr float kPlaneDepth = 90;
    static constexpr float kWorldPerCanvasUnit = kWorldUnitsPerHeight / kReferenceHeight;

    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool isRootCanvas() const;

    // Enabled canvases, lowest sorting order first (drawing order), ties in enabling order.
    static std::vector<Canvas*> ActiveCanvases();
    // Draws and takes touches above the other enabled canvases of its sorting order, as if
    // enabled last.
    void BringToFront();

    // The driver's and the screen's convention (top-left origin, y down) to canvas units.
    static Vec2 FromTopLeft(Vec2 topLeftYDown) {
        return {topLeftYDown.x, kReferenceHeight - topLeftYDown.y};
    }
    static Vec2 ToTopLeft(Vec2 canvasPoint) {
        return {canvasPoint.x, kReferenceHeight - canvasPoint.y};
    }
    // Screen pixels (top-left, y down) to canvas units: the canvas is scaled uniformly to fit
    // the screen and centred.
    static Vec2 ScreenToCanvas(Vec2 screenPixels, Vec2 screenSize);
    static Vec2 CanvasToScreen(Vec2 canvasPoint, Vec2 screenSize);
    // Canvas units to the world plane of the root canvas, and back.
    static Vec3 CanvasToWorld(Vec2 canvasPoint);
    static Vec2 WorldToCanvas(Vec3 world);

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;
    std::string TypeName() const override { return "Canvas"; }

    int layerRank() const override { return 0; }
    bool drawnNow() const override;
    void Paint(Painter& painter) override;

  private:
    int sortingOrder_ = 0;
    std::unique_ptr<CanvasPainter> painter_;  // made when first drawn: root canvases only
};

}  // namespace engine
