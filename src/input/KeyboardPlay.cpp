/*
 * Turns the frame's typed letters and pressed keys into calls on the swipe handler, which owns the
 * word being built. Update passes typed letters through SlotFor, which looks them up in the
 * preview's word, where position equals slot, and then acts on the pressed keys.
 */
#include "input/KeyboardPlay.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"
#include "input/TextPreview.h"

namespace {

char32_t Folded(char32_t c) {
    switch (c) {
        case U'أ':
        case U'إ':
        case U'آ':
        case U'ٱ':
            return U'ا';
        case U'ى':
            return U'ي';
        default:
            return c;
    }
}

}  // namespace

engine::Input& KeyboardPlay::In() const {
    return input ? *input : engine::Input::Main();
}

int KeyboardPlay::SlotFor(char32_t letter) const {
    if (!lineDrawer || !lineDrawer->textPreview) return -1;
    const std::u32string& word = lineDrawer->textPreview->word;
    const auto& used = lineDrawer->currentIndexes;
    // With no typed word under way, slots left in currentIndexes still count as free, because
    // TypeSlot clears that list before the first letter.
    const bool typing = lineDrawer->typing();
    auto free = [&](int slot) {
        return !typing || std::find(used.begin(), used.end(), slot) == used.end();
    };
    const int n = std::min(static_cast<int>(word.size()),
                           static_cast<int>(lineDrawer->letterPositions.size()));
    // An exact match wins over a folded one: with أ in slot 0 and ا in slot 2, typing ا picks slot
    // 2 first and slot 0 only once 2 is taken.
    for (int s = 0; s < n; ++s)
        if (word[s] == letter && free(s)) return s;
    for (int s = 0; s < n; ++s)
        if (Folded(word[s]) == Folded(letter) && free(s)) return s;
    return -1;
}

void KeyboardPlay::Update() {
    const engine::Input& in = In();
    // Tested before the early returns, so a press without keys still ends keyboard use.
    if (in.GetPointerDown()) inUse_ = false;
    if (in.typedText().empty() && in.keysDown().empty()) return;
    if (!lineDrawer || (IsDialogShowing && IsDialogShowing()) || lineDrawer->isDragging) return;
    inUse_ = true;
    // Digits and spaces arrive as keys and as text: they act as keys only.
    for (const char32_t c : in.typedText())
        if (c > U' ' && (c < U'0' || c > U'9')) lineDrawer->TypeSlot(SlotFor(c));
    // The letters went in first, so Enter in the same frame submits them too.
    for (const engine::Key key : in.keysDown()) {
        // Key 1 is slot 0; TypeSlot refuses a digit past the last slot.
        if (const int digit = engine::DigitOf(key)) {
            lineDrawer->TypeSlot(digit - 1);
            continue;
        }
        switch (key) {
            case engine::Key::Backspace:
                lineDrawer->UndoTyped();
                break;
            case engine::Key::Enter:
                lineDrawer->SubmitTyped();
                break;
            case engine::Key::Space:
                // The slots change letters: the typed word would spell something else.
                lineDrawer->CancelTyped();
                if (pan) pan->Shuffle();
                break;
            default:
                break;
        }
    }
}
