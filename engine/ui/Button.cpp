/*
 * Raises onClick only when the button's own flag, its active state and the canvas groups above all
 * allow it; Click and Describe share that one test.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::OnAttached() {
    EnsureRectTransform(node());
}

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(node());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::Describe(nlohmann::json& out) const {
    out["interactable"] = IsInteractable();
}

}  // namespace engine
