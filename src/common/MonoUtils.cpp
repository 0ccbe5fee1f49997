/*
 * Defines the shared instance pointer, which starts out null.
 */
#include "common/MonoUtils.h"

MonoUtils* MonoUtils::instance = nullptr;
