/*
 * Gives the node a RectTransform on attachment, and reports the colour with its alpha multiplied
 * by that of the canvas groups, worked out afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnAttached() {
    EnsureRectTransform(node());
}

float Graphic::effectiveAlpha() const {
    return color_.a * CanvasGroup::AlphaAt(node());
}

void Graphic::Describe(nlohmann::json& out) const {
    out["color"] = color_.ToHex();
    out["alpha"] = effectiveAlpha();
    out["raycastTarget"] = raycastTarget_;
}

}  // namespace engine
