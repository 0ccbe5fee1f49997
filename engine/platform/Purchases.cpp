/*
 * Keeps one simulated store for the process, made on first use, and hands it out as either the
 * general purchase interface or the simulated type.
 */
#include "engine/platform/Purchases.h"

#include "engine/platform/SimulatedStore.h"

namespace engine {

namespace {

std::unique_ptr<SimulatedStore>& Current() {
    static std::unique_ptr<SimulatedStore> store;
    if (!store) store = std::make_unique<SimulatedStore>();
    return store;
}

}  // namespace

PurchaseSdk& Purchases::Store() {
    return *Current();
}

SimulatedStore& Purchases::Simulated() {
    return *Current();
}

// Destroys the previous store, so references obtained earlier must not be used afterwards.
void Purchases::Install(std::unique_ptr<SimulatedStore> store) {
    Current() = std::move(store);
}

}  // namespace engine
