/*
 * Mirrors the spoken-words setting: read into the switch at start, written after clicks.
 */
#include "ui/ButtonSpeechToggle.h"

#include "ui/WordSpeaker.h"

void ButtonSpeechToggle::Start() {
    TButton::Start();
    IsOn(WordSpeaker::WordsSpoken());
}

void ButtonSpeechToggle::OnButtonClick() {
    TButton::OnButtonClick();
    WordSpeaker::SetWordsSpoken(isOn);
}
