#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Clicked when the pointer goes down and up on the same button's graphics (its node or a
// descendant), while it is interactable and active.
class Button : public Component {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Own flag, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;

    Event<> onClick;
    // Raises onClick when interactable (the pointer dispatch and tests call this).
    bool Click();

    void OnAttached() override;
    std::string TypeName() const override { return "Button"; }
    void Describe(nlohmann::json& out) const override;

  private:
    bool interactable_ = true;
};

}  // namespace engine
