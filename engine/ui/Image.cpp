/*
 * Clamps the fill amount and extends the graphic's description, leaving out an empty sprite id and
 * the fill amount of an image that is not filled.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    if (!sprite_.empty()) out["sprite"] = sprite_;
    if (type_ == Type::Filled) out["fillAmount"] = fillAmount_;
}

}  // namespace engine
