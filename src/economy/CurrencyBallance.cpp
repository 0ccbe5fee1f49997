/*
 * Turns the stored balance into label text and spawns a short-lived coin effect when that text
 * replaces a different one. Awake fills the label once and then subscribes, so later balance
 * events repeat the same update until OnDestroy drops the subscription. The label's current text
 * is the only record of the previous balance.
 */
#include "economy/CurrencyBallance.h"

#include <string>

#include "common/MonoUtils.h"
#include "economy/CurrencyController.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/ui/Label.h"
#include "ui/Timer.h"

void CurrencyBallance::Awake() {
    UpdateBalance();
    changed_ = CurrencyController::onBalanceChanged.Add([this] { OnBalanceChanged(); });
}

void CurrencyBallance::OnDestroy() {
    changed_.Reset();
}

void CurrencyBallance::UpdateBalance() {
    auto* label = node().GetComponent<engine::Label>();
    const std::string shown = std::to_string(CurrencyController::GetBalance());
    // A label that merely shows the balance it had is no change to celebrate.
    const bool changed = !label || (!label->text().empty() && label->text() != shown);
    // An empty label receiving "10" gets no effect, while "10" becoming "110" does. With no label
    // there is nothing to compare, so each update counts as a change.
    if (changed && MonoUtils::instance && MonoUtils::instance->AddcoinEffect) {
        engine::Node& host = node().parent() ? *node().parent() : node();
        engine::Node& effect = engine::Instantiate(MonoUtils::instance->AddcoinEffect, host);
        effect.SetPosition(host.position());
        effect.SetRotationZ(0);
        effect.SetParent(node(), true);
        effect.SetLocalScale({1, 1, 1});
        engine::Weak<engine::Node> made = effect.weak();
        // The effect can be destroyed along with its parent before the delay ends, so the callback
        // holds it weakly.
        Timer::Schedule(*this, kEffectLifetime, [made] {
            if (auto* n = made.get()) n->Destroy();
        });
    }
    if (label) label->SetText(shown);
}
