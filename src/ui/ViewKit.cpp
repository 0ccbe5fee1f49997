/*
 * Builds interface nodes in two kinds of step: the layout helpers set a node's rectangle, and the
 * image and label helpers add a component and style it. They return what they made, where there is
 * something to adjust, so callers can go on from there. Text combines both kinds on a new child.
 */
#include "ui/ViewKit.h"

#include "engine/core/Node.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ViewKit {

std::string Shaped(const std::string& utf8) {
    return engine::ArabicShaper::shape(utf8, true, false);
}

engine::RectTransform& Place(engine::Node& n, engine::Vec2 center, engine::Vec2 size,
                             engine::Vec2 anchor) {
    auto& rt = engine::EnsureRectTransform(n);
    // Both anchors on one point, so the box keeps its size when the parent is resized.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSize(size);
    rt.SetAnchoredPosition(center);
    return rt;
}

engine::RectTransform& FromRight(engine::Node& n, engine::Vec2 size) {
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetAnchors({1, 0.5f}, {1, 0.5f});
    // The pivot sits on the right edge, which therefore stays put: widening from 40 to 60 moves
    // only the left edge, by 20.
    rt.SetPivot({1, 0.5f});
    rt.SetSize(size);
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

void Stretch(engine::Node& n, float inset) {
    auto& rt = engine::EnsureRectTransform(n);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners this is a difference from the parent's size: an
    // inset of 10 in a 200 by 100 parent gives 180 by 80.
    rt.SetSizeDelta({-2 * inset, -2 * inset});
    rt.SetAnchoredPosition({0, 0});
}

engine::Image& Fill(engine::Node& n, const std::string& sprite, engine::Color color, bool hit) {
    auto& image = n.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(hit);
    return image;
}

engine::Image& Gem(engine::Node& n) {
    // A white tint leaves the sprite's own colours unchanged.
    auto& image = Fill(n, kRubySprite, engine::Color::White());
    image.SetPreserveAspect(true);
    return image;
}

engine::Label& Caption(engine::Node& n, const std::string& text, engine::FontFace face, int size,
                       engine::Color color) {
    auto& label = n.AddComponent<engine::Label>();
    label.SetFont(face);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

engine::Label& Text(engine::Node& parent, const std::string& name, const std::string& text,
                    int size, engine::FontFace face, engine::Color color) {
    engine::Node& n = parent.AddChild(name);
    Stretch(n);
    return Caption(n, text, face, size, color);
}

}  // namespace ViewKit
