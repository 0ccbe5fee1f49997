/*
 * Polls the title in LateUpdate and calls SetActive only when the ribbon's state differs.
 */
#include "scenes/dialogs/RibbonHider.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"

void RibbonHider::LateUpdate() {
    if (!ribbon || !title) return;
    const bool titled = !title->text().empty();
    if (ribbon->activeSelf() != titled) ribbon->SetActive(titled);
}
