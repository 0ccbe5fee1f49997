#pragma once

#include "engine/core/Event.h"

// The game screen controller's statics that rows and cells share. The controller owns them by
// name; they live here so that the grid builds and runs before and without it.
struct RevealCounters {
    // Cells of the row whose reveal started last, and landings of flying letters. Rows keep
    // their own landing count besides (see LineWord), so overlapping reveals stay apart.
    static inline int TotalCells = 0;
    static inline int TotalCellsCout_init = 0;
    // Raised when the player starts the picked-letter hint; enabled cells listen.
    static inline engine::Event<> hintclick_event;
};
