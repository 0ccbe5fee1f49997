#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something drawn on a canvas (images, labels): a colour and whether pointers hit it.
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Colour alpha times the alpha of every canvas group above.
    float effectiveAlpha() const;

    void OnAttached() override;
    void Describe(nlohmann::json& out) const override;

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
