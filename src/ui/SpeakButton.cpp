/*
 * Hooks the click of a Button on the same node to Speak; with no Button or no live speaker,
 * nothing happens.
 */
#include "ui/SpeakButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "ui/WordSpeaker.h"

void SpeakButton::Awake() {
    if (auto* button = node().GetComponent<engine::Button>())
        click_ = button->onClick.Add([this] { Speak(); });
}

void SpeakButton::Speak() {
    if (WordSpeaker* speaker = WordSpeaker::OfSound()) speaker->Speak(word);
}
