#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
class Image;
class Node;
}  // namespace engine

// Covers the screen for a scene change: fades out, lets the load happen behind the cover and
// fades in once the new scene is there. Lives on the persistent object, so it sees both sides.
class ScreenFader : public engine::Component {
  public:
    static inline ScreenFader* instance = nullptr;

    static constexpr float DURATION = 0.1f;
    static constexpr const char* kFadeOutTrigger = "fade_out";
    static constexpr const char* kFadeInTrigger = "fade_in";
    static constexpr const char* kOutState = "ScreenFader_Out";
    static constexpr const char* kInState = "ScreenFader_In";
    static constexpr const char* kIdleState = "ScreenFader_Idle";

    engine::Node* circle = nullptr;    // shown while the screen is covered
    engine::Image* cover = nullptr;    // the covering image; it also takes every touch
    engine::Animator* anim = nullptr;  // the own node's animator when not set

    void FadeOut(std::function<void()> onComplete);
    void FadeIn(std::function<void()> onComplete = nullptr);
    // Fades out, then loads the build index directly.
    void GotoScene(int sceneIndex);
    bool covered() const;

    // The idle, covering and uncovering states on anim, each animating the cover's opacity.
    static void AddStates(engine::Animator& animator, engine::Image& cover);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "ScreenFader"; }

  private:
    void OnSceneLoaded();

    engine::Subscription sceneLoaded_;
};
