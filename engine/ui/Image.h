#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by id; empty: a plain rectangle of the colour) drawn in the node's rectangle.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteId) { sprite_ = std::move(spriteId); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    // Part shown of a filled image, 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep) { preserveAspect_ = keep; }

    std::string TypeName() const override { return "Image"; }
    void Describe(nlohmann::json& out) const override;

  private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace engine
