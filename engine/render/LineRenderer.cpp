/*
 * Stores a polyline and hands it to the painter, being listed as a layer between OnEnable and
 * OnDisable.
 */
#include "engine/render/LineRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/render/Painter.h"

namespace engine {

void LineRenderer::OnEnable() {
    Show();
}

void LineRenderer::OnDisable() {
    Hide();
}

void LineRenderer::Paint(Painter& painter) {
    // Fewer than two points make no segment.
    if (positionCount() >= 2) painter.DrawLine(positions_, width_, color_);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    // Taken before the resize: points A, B grown to 4 become A, B, B, B; an empty list grows with
    // Vec3{}.
    const Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
}

void LineRenderer::Describe(nlohmann::json& out) const {
    out["positionCount"] = positionCount();
    out["width"] = width_;
    out["color"] = color_.ToHex();
    out["sortingOrder"] = sortingOrder_;
}

}  // namespace engine
