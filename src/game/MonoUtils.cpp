/*
 * Defines the shared instance pointer, null until something assigns it.
 */
#include "game/MonoUtils.h"

MonoUtils* MonoUtils::instance = nullptr;
