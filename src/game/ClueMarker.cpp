/*
 * Switches its own node off once the panel is unset or inactive.
 */
#include "game/ClueMarker.h"

#include "engine/core/Node.h"

void ClueMarker::LateUpdate() {
    if (!panel || !panel->activeInHierarchy()) node().SetActive(false);
}
