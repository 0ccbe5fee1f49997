/*
 * Puts a numbered label just outside each wheel slot and shows the labels while the keyboard is in
 * use. LateUpdate rebuilds them when the slot count changes and otherwise touches them only when
 * the keyboard state flips.
 */
#include "input/SlotNumbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/KeyboardPlay.h"
#include "input/Pan.h"

void SlotNumbers::Rebuild() {
    for (auto* n : numbers_) n->Destroy();
    numbers_.clear();
    const auto& slots = pan->letterLocalPositions;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        engine::Node& n = node().AddChild("Number" + std::to_string(s + 1));
        engine::EnsureRectTransform(n).SetSizeDelta({40, 40});
        const engine::Vec3 p = slots[s];
        // The floor keeps a slot at the centre from dividing by zero. Slot 0 at (0, 135) with
        // offset 62 puts its number at (0, 197).
        const float length = std::max(1e-3f, std::hypot(p.x, p.y));
        n.SetLocalPosition({p.x + p.x / length * offset, p.y + p.y / length * offset, 0});
        auto& label = n.AddComponent<engine::Label>();
        label.SetFont(engine::FontFace::Latin);
        label.SetFontSize(26);
        label.SetColor(color);
        label.SetWrap(false);
        label.SetRaycastTarget(false);
        label.SetText(std::to_string(s + 1));
        // LateUpdate switches nodes only on a change, so new ones must start in the current state.
        n.SetActive(shown_);
        numbers_.push_back(&n);
    }
}

void SlotNumbers::LateUpdate() {
    if (!pan) return;
    // Comparing counts is enough, as the wheel derives its slot places from the count alone.
    if (numbers_.size() != pan->letterLocalPositions.size()) Rebuild();
    const KeyboardPlay* keys = keyboard.get();
    const bool on = keys && keys->keyboardInUse();
    if (on == shown_) return;
    shown_ = on;
    for (auto* n : numbers_) n->SetActive(on);
}
