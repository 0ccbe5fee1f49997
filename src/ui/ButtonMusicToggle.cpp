/*
 * Takes the switch's first state from Music and hands each click's result back to it.
 */
#include "ui/ButtonMusicToggle.h"

#include "ui/Music.h"

void ButtonMusicToggle::Start() {
    TButton::Start();
    if (Music::instance) IsOn(Music::instance->IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Music::instance) Music::instance->SetEnabled(isOn, true);
}
