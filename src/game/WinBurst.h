#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

// Bright pieces (discs and chips, no text) thrown out from behind a win card's title each time
// the card comes on screen; each flies its own way, fades and is put back for the next time.
class WinBurst : public engine::Component {
  public:
    struct Star {
        engine::Image* image = nullptr;
        engine::Vec2 by;  // canvas units it travels
        engine::Color colour;
    };
    std::vector<Star> stars;
    float seconds = 0.9f;

    void OnEnable() override;
    std::string TypeName() const override { return "WinBurst"; }

  private:
    std::vector<engine::Vec3> homes_;
};
