/*
 * Wires the game's commands and state sections into one script driver. Describers and sections go
 * in first, then each command group; the groups that report state also get the shared GameState,
 * whose sections run only when a dump is asked for.
 */
#include "driver/GameCommands.h"

#include "driver/AdvertCommands.h"
#include "driver/BonusCommands.h"
#include "driver/Describers.h"
#include "driver/DialogCommands.h"
#include "driver/GameState.h"
#include "driver/MenuState.h"
#include "driver/PrefsCommands.h"
#include "driver/ScreenStates.h"
#include "driver/SpeechCommands.h"
#include "driver/StoreCommands.h"
#include "driver/WheelCommands.h"
#include "engine/app/ScriptDriver.h"
#include "scenes/GameSession.h"
#include "scenes/PersistentServices.h"

void RegisterGameCommands(engine::ScriptDriver& driver, GameSession& session, GameState& state) {
    RegisterDescribers(driver);
    AddMenuState(state);
    AddScreenStates(state);
    RegisterPrefsCommands(driver);
    RegisterWheelCommands(driver);
    state.RegisterCommands(driver, session);
    RegisterBonusCommands(driver);
    RegisterSpeechCommands(driver, state);
    RegisterAdvertCommands(driver, state);
    RegisterStoreCommands(driver);
    // Passed as a callback, so the services are made when a dialog command runs and not during
    // registration.
    RegisterDialogCommands(driver, [] { EnsurePersistentServices(); });
}
