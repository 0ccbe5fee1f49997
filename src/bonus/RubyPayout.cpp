/*
 * Pays the rubies still owed when the component goes, and zeroes the debt so a repeated call
 * credits nothing.
 */
#include "bonus/RubyPayout.h"

#include "economy/CurrencyController.h"
#include "engine/core/Log.h"

void RubyPayout::OnDestroy() {
    if (owed_ <= 0) return;
    engine::Log::Info("rubies credited without their flight: " + std::to_string(owed_));
    CurrencyController::CreditBalance(owed_);
    owed_ = 0;
}
