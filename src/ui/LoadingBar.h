#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

// Fills its image in growing steps while the loading screen is up.
class LoadingBar : public engine::Component {
  public:
    engine::Image* image = nullptr;  // a filled image; the own node's when not set

    static constexpr float kStepInterval = 0.05f;
    static constexpr float kStepGrowth = 0.01f;

    void Awake() override;
    void OnEnable() override;
    std::string TypeName() const override { return "LoadingBar"; }

  private:
    engine::Routine Fill();
};
