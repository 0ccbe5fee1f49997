/*
 * Drives the label's text with a linear tween from 0 to the amount, writing only when the rounded
 * number changes.
 */
#include "game/RewardCounter.h"

#include <cmath>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/ui/Label.h"

void RewardCounter::Play(int amount) {
    engine::Label* label = node().GetComponent<engine::Label>();
    if (!label || amount <= 0) return;
    engine::Node& self = node();
    // A repeated call drops the running count, so two tweens never write to one label.
    engine::Tween::StopAll(self);
    engine::Weak<engine::Label> text(label);
    // No count rounds to -1, so the first step writes its number.
    int shown = -1;
    engine::Tween::Value(
        self, 0.0f, static_cast<float>(amount),
        [text, shown](float v) mutable {
            const int now = static_cast<int>(std::lround(v));
            if (now == shown) return;  // a label change re-lays the text out: only on a new value
            shown = now;
            if (engine::Label* l = text.get()) l->SetText(" +" + std::to_string(now));
        },
        kCountTime)
        .SetEase(engine::Ease::Linear);
}
