/*
 * Copies the sound setting into the switch at start and back after each click.
 */
#include "ui/ButtonSoundToggle.h"

#include "ui/Sound.h"

void ButtonSoundToggle::Start() {
    TButton::Start();
    if (Sound::instance) IsOn(Sound::instance->IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Sound::instance) Sound::instance->SetEnabled(isOn);
}
