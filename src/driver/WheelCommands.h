#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ScriptDriver;
}

// Script-driver commands of the letter input:
//   swipe S1 S2 ... [hold]   press on slot S1, move onto each listed slot (a few frames each),
//                            release (not with "hold": the finger stays down)
//   swipe-word WORD [hold]   the same through the slots that spell WORD, each letter on the
//                            first unused slot that holds it
void RegisterWheelCommands(engine::ScriptDriver& driver);

// The "wheel" section of the state: numLetters, panWord, indexes, slots (canvas positions,
// origin top-left as the pointer commands use them). Null when there is no wheel.
nlohmann::json WheelState();
// The "preview" section: text (as swiped), visible, alpha, color. Null without a preview.
nlohmann::json PreviewState();

// Where a finger touches a slot's world position: screen pixels (top-left, y down) of a screen
// of screenSize showing the canvas letterboxed, as pointer events report them.
engine::Vec2 SlotPointerPosition(engine::Vec3 world, engine::Vec2 screenSize);

// The slots that spell word on the wheel (first unused slot per letter); empty when it cannot.
std::vector<int> SlotsSpelling(const std::u32string& panWord, const std::u32string& word);
