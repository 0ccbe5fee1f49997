/*
 * Each frame shows the banner while modeOn holds and previewOn does not; unset callbacks count as
 * false.
 */
#include "scenes/PickModeBanner.h"

#include "engine/core/Node.h"

void PickModeBanner::Update() {
    if (!banner) return;
    const bool show = modeOn && modeOn() && !(previewOn && previewOn());
    if (banner->activeSelf() != show) banner->SetActive(show);
}
