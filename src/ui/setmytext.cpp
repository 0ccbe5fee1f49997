/*
 * Rewrites the node's label from source when that is set, otherwise from the preference store;
 * without a label it does nothing.
 */
#include "ui/setmytext.h"

#include "engine/core/Node.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Label.h"

void setmytext::Update() {
    auto* label = node().GetComponent<engine::Label>();
    if (!label) return;
    label->SetText(source ? source() : engine::PreferenceStore::Instance().GetString(kKey, ""));
}
