#include "economy/CurrencyController.h"

#include <algorithm>
#include <cstdint>

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "common/PrefKeys.h"

namespace {

namespace C = PrefCatalog;
static_assert(C::coins.name == PrefKeys::CURRENCY);
static_assert(C::coins.intDefault == CurrencyController::DEFAULT_CURRENCY);

// Sums are taken in 64 bits and held to the balance's stored range rather than wrapping: a
// balance the store would refuse at the next read is never written.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, C::coins.minValue, C::coins.maxValue));
}

}  // namespace

// Through the catalogue: a forged or damaged balance outside its range reads as the default.
int CurrencyController::GetBalance() {
    return C::GetInt(C::coins);
}

void CurrencyController::SetBalance(int value) {
    C::SetInt(C::coins, Clamped(value));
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
