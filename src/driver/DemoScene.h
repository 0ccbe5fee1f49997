#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
class Node;
}  // namespace engine

// A small scene that exercises the loop and the driver until the game's scenes exist: a button
// that counts its clicks and starts a tween, and a badge that pulses on a routine.
class DemoController : public engine::Component {
  public:
    engine::Node* badge = nullptr;
    int clicks = 0;

    void Start() override;
    void OnButton();
    void Describe(nlohmann::json& out) const override;
    std::string TypeName() const override { return "DemoController"; }

  private:
    engine::Routine Pulse();
};

void BuildDemoScene(engine::Scene& scene);
