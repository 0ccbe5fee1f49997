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
    engine::Node& self = node();
    engine::Tween::StopAll(self);
    self.SetLocalScale({popFrom, popFrom, 1});
    engine::Tween::ScaleTo(self, {1, 1, 1}, popTime);
    for (std::size_t i = 0; i < confetti.size(); ++i) {
        engine::Node* piece = confetti[i];
        if (!piece) continue;
        engine::Tween::StopAll(*piece);
        // Each piece keeps its own column and starts where it was laid out.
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
        engine::Tween::RotateBy(*piece, (i % 2 ? 1.0f : -1.0f) * (360.0f + 60.0f * i), time)
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.04f * static_cast<float>(i));
    }
}
