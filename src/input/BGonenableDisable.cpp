/*
 * Registers itself as a cover when enabled and withdraws when disabled; without lineDrawerobj,
 * nothing happens.
 */
#include "input/BGonenableDisable.h"

#include "input/WheelCovers.h"

void BGonenableDisable::OnEnable() {
    if (lineDrawerobj) WheelCovers::Cover(*lineDrawerobj, *this);
}

void BGonenableDisable::OnDisable() {
    if (lineDrawerobj) WheelCovers::Uncover(*lineDrawerobj, *this);
}
