/*
 * Redraws the switch from its toggle's state every frame, so nothing has to report a change; on is
 * green with the knob at -travel.
 */
#include "scenes/dialogs/ToggleLook.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/dialogs/DialogKit.h"
#include "ui/TButton.h"

void ToggleLook::LateUpdate() {
    if (!toggle) return;
    const bool on = toggle->IsOn();
    if (track) track->SetColor(on ? DialogKit::Green : DialogKit::Muted);
    if (knob)
        if (auto* rt = knob->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({on ? -travel : travel, 0});
}
