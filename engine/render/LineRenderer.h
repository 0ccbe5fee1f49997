#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Layer.h"

namespace engine {

// A polyline through world-space points, of one width (world units) and colour, drawn after
// the canvases of a lower sorting order and before those of a higher one (a layer of the
// renderer while enabled).
class LineRenderer : public Component, public Layer {
  public:
    const std::vector<Vec3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows (repeating the last point) or shrinks the vertex list.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 p);
    void SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
    float width() const { return width_; }
    void SetWidth(float w) { width_ = w; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() override;
    void OnDisable() override;
    int layerRank() const override { return 1; }
    bool drawnNow() const override { return isActiveAndEnabled(); }
    void Paint(Painter& painter) override;
    std::string TypeName() const override { return "LineRenderer"; }
    void Describe(nlohmann::json& out) const override;

  private:
    std::vector<Vec3> positions_;
    float width_ = 0.1f;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace engine
