#include "game/PackCelebration.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Label.h"

void PackCelebration::Show(int packNumber, int bonusAmount) {
    if (title)
        title->SetText(engine::ArabicShaper::shape(
            "أتممت الحزمة " + std::to_string(packNumber) + "!", false, false));
    if (bonus)
        bonus->SetText(engine::ArabicShaper::shape("مكافأة الحزمة +" + std::to_string(bonusAmount),
                                                   false, false));
    node().SetActive(true);
}

void PackCelebration::OnEnable() {
    // Slid in rather than scaled: a scaled label is drawn again at every step of its size.
    engine::Node& self = node();
    engine::Tween::StopAll(self);
    if (!home_) home_ = self.localPosition();
    self.SetLocalPosition({home_->x, home_->y + slideFrom, home_->z});
    engine::Tween::MoveToLocal(self, *home_, slideTime);
    for (std::size_t i = 0; i < confetti.size(); ++i) {
        engine::Node* piece = confetti[i];
        if (!piece) continue;
        engine::Tween::StopAll(*piece);
        // Each piece keeps its own column and starts where it was laid out; they fall unturned
        // (a turned shape is drawn through a scratch surface by the software renderer).
        const engine::Vec3 start = piece->localPosition();
        piece->SetActive(true);
        const float time = 1.3f + 0.11f * static_cast<float>(i % 6);
        engine::Weak<engine::Node> weak(*piece);
        engine::Tween::MoveToLocal(*piece, {start.x, start.y - fallDistance, start.z}, time)
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.04f * static_cast<float>(i))
            .OnComplete([weak, start] {
                if (engine::Node* p = weak.get()) {
                    p->SetActive(false);
                    p->SetLocalPosition(start);
                }
            });
    }
}
