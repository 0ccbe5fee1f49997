#pragma once

class GameState;

// The driver's state sections of the menu screens: "home" (open panels, the daily panel's
// texts and markers) and "lists" (packs or levels with their states, the scroll position).
void AddMenuState(GameState& state);
