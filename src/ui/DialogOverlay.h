#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Image;
}

// The full-screen dimmer behind dialogs: on while any dialog is open, off after a scene load.
class DialogOverlay : public engine::Component {
  public:
    engine::Image* overlay = nullptr;  // the own node's image

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "DialogOverlay"; }

    void ShowOverlay();
    void HideOverlay();

  private:
    void Listen();
    engine::Subscription opened_, closed_, sceneLoaded_;
};
