#include "economy/CurrencyBallance.h"

#include <string>

#include "economy/CurrencyController.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/ui/Label.h"
#include "game/MonoUtils.h"
#include "ui/Timer.h"

void CurrencyBallance::Awake() {
    UpdateBalance();
    changed_ = CurrencyController::onBalanceChanged.Add([this] { OnBalanceChanged(); });
}

void CurrencyBallance::OnDestroy() {
    changed_.Reset();
}

void CurrencyBallance::UpdateBalance() {
    if (MonoUtils::instance && MonoUtils::instance->AddcoinEffect) {
        engine::Node& host = node().parent() ? *node().parent() : node();
        engine::Node& effect = engine::Instantiate(MonoUtils::instance->AddcoinEffect, host);
        effect.SetPosition(host.position());
        effect.SetRotationZ(0);
        effect.SetParent(node(), true);
        effect.SetLocalScale({1, 1, 1});
        engine::Weak<engine::Node> made = effect.weak();
        Timer::Schedule(*this, kEffectLifetime, [made] {
            if (auto* n = made.get()) n->Destroy();
        });
    }
    if (auto* label = node().GetComponent<engine::Label>())
        label->SetText(std::to_string(CurrencyController::GetBalance()));
}
