/*
 * Counts a claim's rubies in memory and in the store, then moves them to the balance through
 * Settle as they land or when the component is destroyed. PayLeftOver works from the stored count
 * alone.
 */
#include "bonus/RubyPayout.h"

#include <algorithm>
#include <string>

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "economy/CurrencyController.h"
#include "engine/core/Log.h"

namespace C = PrefCatalog;

void RubyPayout::Owe(int rubies) {
    if (rubies <= 0) return;
    owed_ += rubies;
    // What the store keeps is held to one claim, so a forged or replayed value never pays more.
    C::SetInt(C::rubies_in_flight,
              std::min(C::rubies_in_flight.maxValue, C::GetInt(C::rubies_in_flight) + rubies));
    CPlayerPrefs::Save();
}

void RubyPayout::Landed() {
    // With nothing owed, the ruby goes straight to the balance and the stored count stays
    // untouched.
    if (owed_ <= 0) {
        CurrencyController::CreditBalance(1);
        return;
    }
    --owed_;
    Settle(1);
}

void RubyPayout::PayLeftOver() {
    const int left = C::GetInt(C::rubies_in_flight);
    if (left <= 0) return;
    engine::Log::Info("rubies of an interrupted claim credited: " + std::to_string(left));
    Settle(left);
}

void RubyPayout::OnDestroy() {
    if (owed_ <= 0) return;
    engine::Log::Info("rubies credited without their flight: " + std::to_string(owed_));
    Settle(owed_);
    owed_ = 0;
}

void RubyPayout::Settle(int rubies) {
    // Holds the flush until both writes are made, so the lowered count and the raised balance
    // reach the disk together.
    CPlayerPrefs::Batch flush;
    C::SetInt(C::rubies_in_flight, std::max(0, C::GetInt(C::rubies_in_flight) - rubies));
    CurrencyController::CreditBalance(rubies);
}
