#pragma once

#include "ui/Palette.h"

class MonoUtils;

// Fills the grid's templates of the holder: letter cell, answer row, dictionary button and
// clue button, with their animation states.
void InstallGridTemplates(MonoUtils& utils);
