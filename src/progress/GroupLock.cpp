/*
 * Applies one group's reached state to its button and locked face, skipping whichever is unset.
 */
#include "progress/GroupLock.h"

#include <nlohmann/json.hpp>

#include "common/GroupProgress.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

void GroupLock::OnEnable() {
    locked_ = !GroupProgress::Reached(group);
    if (button) button->SetInteractable(!locked_);
    if (lockedFace) lockedFace->SetActive(locked_);
}
