/*
 * Builds the fader's node tree in code and returns the component that drives it. The cover image
 * comes before the animator because the animator's states are added for that image, and the
 * ScreenFader comes last, when the cover, circle and animator it points to all exist.
 */
#include "scenes/ScreenFaderView.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenFader.h"

ScreenFader& BuildScreenFader(engine::Node& parent) {
    engine::Node& root = parent.AddChild("ScreenFader");
    root.AddComponent<engine::Canvas>().SetSortingOrder(kScreenFaderSortingOrder);

    engine::Node& coverNode = root.AddChild("Cover");
    auto& rt = engine::EnsureRectTransform(coverNode);
    // Corner anchors with a zero size delta keep the cover as large as the canvas, whatever the
    // canvas size.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    auto& cover = coverNode.AddComponent<engine::Image>();
    cover.SetColor(engine::Color::FromHex("#0e3b3c"));
    cover.SetRaycastTarget(true);

    engine::Node& circle = root.AddChild("circle");
    auto& crt = engine::EnsureRectTransform(circle);
    crt.SetSizeDelta({96, 96});
    crt.SetAnchoredPosition({0, 0});
    auto& ring = circle.AddComponent<engine::Image>();
    ring.SetSprite("@circle");
    ring.SetColor(engine::Color::FromHex("#f4b942"));
    ring.SetRaycastTarget(false);
    // The ring is a 96 unit disc with a 56 unit disc in the cover's colour on top, leaving a band
    // (96 - 56) / 2 = 20 units wide. The hole must keep the cover's colour or it shows as a patch.
    engine::Node& hole = circle.AddChild("Hole");
    auto& hrt = engine::EnsureRectTransform(hole);
    hrt.SetSizeDelta({56, 56});
    hrt.SetAnchoredPosition({0, 0});
    auto& inner = hole.AddComponent<engine::Image>();
    inner.SetSprite("@circle");
    inner.SetColor(engine::Color::FromHex("#0e3b3c"));
    inner.SetRaycastTarget(false);

    auto& anim = root.AddComponent<engine::Animator>();
    ScreenFader::AddStates(anim, cover);
    auto& fader = root.AddComponent<ScreenFader>();
    fader.cover = &cover;
    fader.circle = &circle;
    fader.anim = &anim;
    return fader;
}
