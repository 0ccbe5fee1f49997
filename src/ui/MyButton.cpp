/*
 * Subscribes to the button's click at start and unsubscribes on destruction, so the callback's
 * captured pointer is not used after that.
 */
#include "ui/MyButton.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "ui/Sound.h"

void MyButton::Start() {
    if (!button) button = node().GetComponent<engine::Button>();
    if (button) click_ = button->onClick.Add([this] { OnButtonClick(); });
}

void MyButton::OnDestroy() {
    click_.Reset();
}

void MyButton::OnButtonClick() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}
