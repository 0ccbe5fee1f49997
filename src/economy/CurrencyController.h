#pragma once

#include "engine/core/Event.h"

// The ruby balance. It lives only in the preference store; every change is flushed at once.
class CurrencyController {
  public:
    static constexpr int DEFAULT_CURRENCY = 10;

    // After every credit and every successful debit.
    static inline engine::Event<> onBalanceChanged;
    // After every credit, with the amount, after onBalanceChanged.
    static inline engine::Event<int> onBallanceIncreased;

    static int GetBalance();
    // Stores and flushes; no event.
    static void SetBalance(int value);
    static void CreditBalance(int value);
    // Refused (false, nothing changes) when the balance would go below 0.
    static bool DebitBalance(int value);
};
