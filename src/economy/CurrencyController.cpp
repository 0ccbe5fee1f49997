/*
 * Reads and writes the balance straight through the preference store, with no cached copy to keep
 * in step. Credits and debits compute in 64 bits, store the result and only then raise their
 * events, so a listener that reads the balance back sees the new value.
 */
#include "economy/CurrencyController.h"

#include <cstdint>
#include <limits>

#include "common/CPlayerPrefs.h"
#include "common/PrefKeys.h"

namespace {

// Sums are taken in 64 bits and held to the balance's range rather than wrapping.
int Clamped(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int CurrencyController::GetBalance() {
    return CPlayerPrefs::GetInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY);
}

void CurrencyController::SetBalance(int value) {
    CPlayerPrefs::SetInt(PrefKeys::CURRENCY, value);
    CPlayerPrefs::Save();
}

void CurrencyController::CreditBalance(int value) {
    // Near the top, 2147483600 + 100 is held at 2147483647, yet the increase event still carries
    // 100.
    SetBalance(Clamped(std::int64_t{GetBalance()} + value));
    onBalanceChanged.Raise();
    onBallanceIncreased.Raise(value);
}

bool CurrencyController::DebitBalance(int value) {
    const std::int64_t left = std::int64_t{GetBalance()} - value;
    // With a balance of 10, a debit of 10 leaves 0 and passes; a debit of 11 gives -1 and is
    // refused before anything is stored.
    if (left < 0) return false;
    SetBalance(Clamped(left));
    onBalanceChanged.Raise();
    return true;
}
