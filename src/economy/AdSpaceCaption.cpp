#include "economy/AdSpaceCaption.h"

#include "common/PrefCatalog.h"
#include "engine/core/Node.h"

void AdSpaceCaption::Start() {
    Update();
}

void AdSpaceCaption::Update() {
    if (!caption) return;
    // Removed from a dialog over this screen as well as on an earlier start.
    const bool removed = PrefCatalog::GetInt(PrefCatalog::RemoveAds) == 1;
    if (caption->activeSelf() == removed) caption->SetActive(!removed);
}
