/*
 * Ends one ruby's flight: the first landing shrinks it, schedules its removal and credits one
 * ruby, through the claim's payout while that still exists.
 */
#include "bonus/RubyFly.h"

#include "bonus/RubyPayout.h"
#include "economy/CurrencyController.h"
#include "engine/anim/Tween.h"
#include "engine/core/Node.h"

void RubyFly::OnMoveComplete() {
    if (landed_) return;
    landed_ = true;
    engine::Node& ruby = node();
    engine::Tween::ScaleTo(ruby, {0, 0, 0}, 0.15f);
    Invoke(0.2f, [&ruby] { ruby.Destroy(); });
    if (RubyPayout* p = payout.get())
        p->Landed();
    else
        CurrencyController::CreditBalance(1);
}
