/*
 * Each update adds the frame time to elapsed_ and resizes the bar; enabling the component starts
 * the time from zero again.
 */
#include "scenes/dialogs/LoadingBarView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

float LoadingBarView::Shown(float fillAmount, float elapsed, float fullAfter) {
    // A fullAfter of zero or less counts as full at once, which avoids dividing by zero. Fill 0.2
    // after 0.1 s of 0.4 gives max(0.2, 0.25) = 0.25.
    const float byTime = fullAfter > 0 ? elapsed / fullAfter : 1.0f;
    return std::clamp(std::max(fillAmount, byTime), 0.0f, 1.0f);
}

void LoadingBarView::OnEnable() {
    elapsed_ = 0;
    Apply();
}

void LoadingBarView::Update() {
    elapsed_ += engine::Time::deltaTime();
    Apply();
}

void LoadingBarView::Apply() {
    if (!bar) return;
    shown_ = Shown(fill ? fill->fillAmount() : 0, elapsed_, fullAfter);
    const float h = bar->size().y;
    // Never narrower than its height, so the rounded ends keep their shape.
    bar->SetSize({std::max(h, trackWidth * shown_), h});
    // At zero the minimum width would still draw a dot, so the node is switched off.
    bar->node().SetActive(shown_ > 0);
}
