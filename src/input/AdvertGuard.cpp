/*
 * Polls the simulated advert network each frame and mirrors its state onto a child node, whose
 * cover component holds the wheel.
 */
#include "input/AdvertGuard.h"

#include "engine/core/Node.h"
#include "engine/platform/AdNetworks.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "input/BGonenableDisable.h"

AdvertGuard& AdvertGuard::Build(engine::Node& parent, engine::Node* lineDrawer) {
    engine::Node& n = parent.AddChild("AdvertGuard");
    auto& guard = n.AddComponent<AdvertGuard>();
    engine::Node& covered = n.AddChild("Covered");
    covered.AddComponent<BGonenableDisable>().lineDrawerobj = lineDrawer;
    covered.SetActive(false);
    guard.covered = &covered;
    return guard;
}

void AdvertGuard::Update() {
    const bool showing = !engine::AdNetworks::Simulated().showingKind().empty();
    // Switches only on a change, so the cover is put on and taken off once per advert.
    if (covered && covered->activeSelf() != showing) covered->SetActive(showing);
}
