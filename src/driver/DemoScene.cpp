/*
 * Builds a small canvas with a background, a badge and a button, and runs the component behind it.
 * Start launches an endless routine that pulses the badge about once a second, while a button
 * click raises the count, stops the badge's running tweens and slides it sideways. BuildDemoScene
 * ties the parts together: it gives the controller the badge and routes the button's click to
 * OnButton.
 */
#include "driver/DemoScene.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void DemoController::Start() {
    StartRoutine(Pulse());
}

Routine DemoController::Pulse() {
    for (;;) {
        co_await Wait(1.0f);
        // Tested on each turn of the loop, since badge is null until BuildDemoScene sets it.
        if (badge)
            Tween::ScaleTo(*badge, {1.2f, 1.2f, 1}, 0.25f).OnComplete([this] {
                Tween::ScaleTo(*badge, {1, 1, 1}, 0.25f);
            });
    }
}

void DemoController::OnButton() {
    ++clicks;
    Log::Info("Demo button clicked " + std::to_string(clicks));
    if (!badge) return;
    Tween::StopAll(*badge);
    // Odd clicks go right and even ones left: click 1 gives 200, away from the starting -200, and
    // click 2 gives -200 again.
    const float x = clicks % 2 ? 200.0f : -200.0f;
    // n copies the count now, so the log names the click that started this tween even if clicks
    // has grown since.
    Tween::MoveToLocal(*badge, {x, 300, 0}, 0.5f).OnComplete([n = clicks] {
        Log::Info("Demo tween done " + std::to_string(n));
    });
}

void DemoController::Describe(nlohmann::json& out) const {
    out["clicks"] = clicks;
}

void BuildDemoScene(Scene& scene) {
    Node& canvasNode = scene.CreateRoot("Canvas");
    canvasNode.AddComponent<Canvas>();
    auto& background = canvasNode.AddChild("Background").AddComponent<Image>();
    background.SetColor(Color::FromHex("#1d3557"));
    background.SetRaycastTarget(false);
    auto& bgRect = *background.node().GetComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta make the background fill its parent.
    bgRect.SetAnchors({0, 0}, {1, 1});
    bgRect.SetSizeDelta({0, 0});

    Node& badgeNode = canvasNode.AddChild("Badge");
    auto& badge = badgeNode.AddComponent<Image>();
    badge.SetColor(Color::FromHex("#f4b942"));
    badge.SetRaycastTarget(false);
    badgeNode.GetComponent<RectTransform>()->SetSizeDelta({120, 120});
    badgeNode.GetComponent<RectTransform>()->SetAnchoredPosition({-200, 300});

    Node& buttonNode = canvasNode.AddChild("DemoButton");
    buttonNode.AddComponent<Image>().SetColor(Color::FromHex("#e63946"));
    auto& rect = *buttonNode.GetComponent<RectTransform>();
    rect.SetSizeDelta({300, 120});
    rect.SetAnchoredPosition({0, -300});
    auto& button = buttonNode.AddComponent<Button>();

    auto& controller = canvasNode.AddComponent<DemoController>();
    controller.badge = &badgeNode;
    button.onClick.AddForever([&controller] { controller.OnButton(); });
}
