/*
 * Adds the store command, which drives the simulated store and answers with its description. Each
 * accepted form ends in the same Describe call, so a script sees the state its command led to.
 */
#include "driver/StoreCommands.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/ScriptDriver.h"
#include "engine/platform/Purchases.h"
#include "engine/platform/SimulatedStore.h"
#include "scenes/PersistentServices.h"

void RegisterStoreCommands(engine::ScriptDriver& driver) {
    driver.RegisterCommand("store", [&driver](const engine::ScriptDriver::Args& a) {
        EnsurePersistentServices();
        engine::SimulatedStore& store = engine::Purchases::Simulated();
        if (a.empty()) return store.Describe();
        const std::string& what = a[0];
        if (what == "confirm" || what == "cancel") {
            if (a.size() != 1) throw engine::DriverError("usage: store confirm|cancel");
            const bool answered = what == "confirm" ? store.Confirm() : store.Cancel();
            if (!answered) throw engine::DriverError("no purchase is waiting");
            // Runs one frame after the answer, so the game can react before the store is
            // described.
            driver.application().Step();
        } else if (what == "outcome") {
            // The count is tested first, which keeps a[1] from being read when no outcome was
            // given. No frame runs here, as this only sets the result for purchases.
            if (a.size() != 2 || (a[1] != "success" && a[1] != "failure"))
                throw engine::DriverError("usage: store outcome success|failure");
            store.SetOutcome(a[1] == "success" ? engine::SimulatedStore::Outcome::Success
                                               : engine::SimulatedStore::Outcome::Failure);
        } else {
            throw engine::DriverError("unknown store command " + what);
        }
        return store.Describe();
    });
}
