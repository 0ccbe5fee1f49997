/*
 * Keeps flag and sprite in step: a click runs the base handler first, then flips through the
 * setter.
 */
#include "ui/TButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

void TButton::IsOn(bool value) {
    isOn = value;
    if (auto* image = node().GetComponent<engine::Image>()) image->SetSprite(isOn ? on : off);
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    IsOn(!isOn);
}
