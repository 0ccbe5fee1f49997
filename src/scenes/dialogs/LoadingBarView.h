#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The loading screen's visible bar: it grows from the right edge of its track, as Arabic reads,
// and follows the larger of the bar's own fill and the time the screen has been up, so it is
// full before the next scene replaces the screen (the load comes after a fixed delay).
class LoadingBarView : public engine::Component {
  public:
    const engine::Image* fill = nullptr;   // the loading bar's filled image
    engine::RectTransform* bar = nullptr;  // anchored to the track's right edge
    float trackWidth = 0;
    float fullAfter = 0.4f;  // seconds; well within the scene-load delay

    void OnEnable() override;
    void Update() override;
    std::string TypeName() const override { return "LoadingBarView"; }
    float shown() const { return shown_; }

    // The part of the track shown after `elapsed` seconds with the bar's fill at `fillAmount`.
    static float Shown(float fillAmount, float elapsed, float fullAfter);

  private:
    void Apply();
    float elapsed_ = 0;
    float shown_ = 0;
};
