#pragma once

namespace engine {

// The keys of keyboard play besides typed text (the back key has its own flag). Digits are
// the keys of the number row or the keypad, whatever the layout writes with them.
enum class Key {
    Backspace,
    Enter,
    Space,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9
};

// 1..9 for a digit key, else 0.
constexpr int DigitOf(Key key) {
    const int d = static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1;
    return d >= 1 && d <= 9 ? d : 0;
}

}  // namespace engine
