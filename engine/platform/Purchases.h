#pragma once

#include <memory>

#include "engine/platform/PurchaseSdk.h"

namespace engine {

class SimulatedStore;

// The process's store. On the desktop, a simulated one.
class Purchases {
  public:
    static PurchaseSdk& Store();
    // The simulated store in use (made on first use).
    static SimulatedStore& Simulated();
    // Replaces the store (tests: a fresh one).
    static void Install(std::unique_ptr<SimulatedStore> store);
};

}  // namespace engine
