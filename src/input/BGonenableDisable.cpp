/*
 * Sets a linked object's active state opposite to this component's own enabled state.
 */
#include "input/BGonenableDisable.h"

#include "engine/core/Node.h"

void BGonenableDisable::OnEnable() {
    if (lineDrawerobj) lineDrawerobj->SetActive(false);
}

void BGonenableDisable::OnDisable() {
    if (lineDrawerobj) lineDrawerobj->SetActive(true);
}
