/*
 * Adds a growing step to the fill every 0.05 s: from empty, the sums run 0, 0.01, 0.03, 0.06 and
 * pass 1 at step 0.14.
 */
#include "ui/LoadingBar.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

void LoadingBar::Awake() {
    if (!image) image = node().GetComponent<engine::Image>();
}

void LoadingBar::OnEnable() {
    if (image) StartRoutine(Fill());
}

engine::Routine LoadingBar::Fill() {
    float step = 0;
    while (step <= 1.0f) {
        image->SetFillAmount(image->fillAmount() + step);
        co_await engine::Wait(kStepInterval);
        step += kStepGrowth;
    }
}
