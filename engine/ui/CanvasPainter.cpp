/*
 * Draws a canvas tree in one recursive walk, turning enabled images and labels into draw requests
 * for the painter. Paint sets up the state the walk shares: the painter, the stack of canvas
 * groups and the canvas matrix. DrawNode then sorts out a node's components, draws its graphics,
 * and goes on to its children with the rectangle and matrix they need. Whatever a node adds to the
 * group stack or the clips is taken off before its siblings are drawn.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Node.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The plates of a button held down are drawn a shade darker: the finger sees the press taken.
Color PressedShade(const Image& image) {
    // Walks up from the image to look for the held button's node, so images on the button itself
    // and on its descendants darken. Alpha is left alone: white at alpha 0.5 becomes 0.86 grey at
    // alpha 0.5.
    const Color c = image.color();
    const Button* held = UiPointer::pressed();
    if (!held) return c;
    for (const Node* n = &image.node(); n; n = n->parent())
        if (n == &held->node()) return {c.r * 0.86f, c.g * 0.86f, c.b * 0.86f, c.a};
    return c;
}

TextAlign AlignOf(HAlign a) {
    return a == HAlign::Left     ? TextAlign::Start
           : a == HAlign::Center ? TextAlign::Middle
                                 : TextAlign::End;
}

TextAlign AlignOf(VAlign a) {
    switch (a) {
        case VAlign::Top:
            return TextAlign::Start;
        case VAlign::Middle:
            return TextAlign::Middle;
        case VAlign::Bottom:
            return TextAlign::End;
        case VAlign::Ink:
            return TextAlign::Ink;
    }
    return TextAlign::Middle;
}

// A label's lines, laid out once, drawn at the size the renderer asks for.
class LabelRaster final : public TextRaster {
  public:
    // The label is held by non-const reference because Label::layout() may rebuild the lines.
    explicit LabelRaster(Label& label) : label_(label) {}
    SDL_Surface* Rasterise(int pixelSize) const override {
        const TextLayout& layout = label_.layout();
        const HAlign align = label_.horizontalAlignment();
        // The stored layout serves its own size directly; any other size is rendered from what
        // AtSize returns, leaving the label's layout as it was.
        return pixelSize == layout.size() ? layout.Render(align)
                                          : layout.AtSize(pixelSize).Render(align);
    }

  private:
    Label& label_;
};

}  // namespace

void CanvasPainter::Paint(const Node& root, Painter& painter) {
    painter_ = &painter;
    // The groups above the canvas count for everything in it.
    std::vector<const Node*> above;
    // Collected from the parent upwards and entered in reverse, since groups_ must run from the
    // top down for groupsFrom_ to cut off the right ones.
    for (const Node* n = root.parent(); n; n = n->parent()) above.push_back(n);
    groups_.clear();
    groupsFrom_ = 0;
    for (auto n = above.rbegin(); n != above.rend(); ++n)
        if (const auto* group = (*n)->GetComponent<CanvasGroup>()) EnterGroup(*group);
    // No canvas is above a root one: it is the canvas of every node under it.
    worldToCanvas_ = root.worldToLocalMatrix();
    const auto* parentRect = root.parent() ? root.parent()->GetComponent<RectTransform>() : nullptr;
    DrawNode(root, parentRect ? parentRect->rect() : RectTransform::ReferenceRect(),
             worldToCanvas_ * root.localToWorldMatrix());
    painter_ = nullptr;
}

std::uint8_t CanvasPainter::PartsOf(const Component& component) {
    // Types without any part are stored as 0 too, so they also skip the casts next time. A class
    // derived from Image gets Image's bit, as dynamic_cast accepts it.
    const std::type_info* type = &typeid(component);
    if (auto it = parts_.find(type); it != parts_.end()) return it->second;
    std::uint8_t parts = 0;
    if (dynamic_cast<const Image*>(&component)) parts |= kImage;
    if (dynamic_cast<const Label*>(&component)) parts |= kLabel;
    if (dynamic_cast<const RectMask*>(&component)) parts |= kMask;
    if (dynamic_cast<const RectTransform*>(&component)) parts |= kRectTransform;
    if (dynamic_cast<const CanvasGroup*>(&component)) parts |= kGroup;
    parts_.emplace(type, parts);
    return parts;
}

// A node's first canvas group counts when enabled (CanvasGroup::AlphaAt).
void CanvasPainter::EnterGroup(const CanvasGroup& group) {
    if (!group.enabled()) return;
    // Set before the push, so the ignoring group itself still counts. With alphas 0.5, 0.8
    // (ignoring) and 0.5, groupsFrom_ becomes 1 and GroupAlpha gives 0.5 * 0.8 = 0.4.
    if (group.ignoreParentGroups()) groupsFrom_ = groups_.size();
    groups_.push_back(&group);
}

// Multiplied from the node up, as CanvasGroup::AlphaAt does, for the same float.
float CanvasPainter::GroupAlpha() const {
    float a = 1;
    // i stays one past the index it reads, because an unsigned counter could not go below zero to
    // end the loop.
    for (std::size_t i = groups_.size(); i > groupsFrom_; --i) a *= groups_[i - 1]->alpha();
    return a;
}

// The walk down carries what each node would otherwise look up through all its parents: its
// parent's rectangle, the canvas groups above and its matrix to the canvas.
void CanvasPainter::DrawNode(const Node& node, const Rect& parentRect, const Mat4& toCanvas) {
    if (!node.activeSelf()) return;  // the parents are active, or the walk would not be here
    const RectTransform* rt = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    bool graphics = false, images = false, text = false;
    // A first pass finds the rectangle, group and mask before anything is drawn, as they may come
    // after the graphics in the component list. The first of each kind wins.
    for (const auto& component : node.components()) {
        const std::uint8_t parts = PartsOf(*component);
        if ((parts & kRectTransform) && !rt)
            rt = static_cast<const RectTransform*>(component.get());
        if ((parts & kGroup) && !group) group = static_cast<const CanvasGroup*>(component.get());
        if ((parts & kMask) && !mask) mask = static_cast<const RectMask*>(component.get());
        graphics = graphics || (parts & (kImage | kLabel));
        images = images || (parts & kImage);
        text = text || (parts & kLabel);
    }
    // Saved for the end of the method. The early return above comes before any change to this
    // state.
    const std::size_t groupsBefore = groups_.size(), fromBefore = groupsFrom_;
    if (group) EnterGroup(*group);
    Placement at;
    at.rect = rt;
    if (rt) at.own = rt->RectIn(parentRect);
    // A disabled mask, or one on a node without a RectTransform, clips nothing.
    const RectTransform* maskRect = mask && mask->enabled() ? rt : nullptr;
    if (rt && (images || maskRect)) at.canvas = RectTransform::CanvasBounds(at.own, toCanvas);
    if (rt && text) at.text = RectTransform::UprightCanvasBounds(at.own, toCanvas);
    if (graphics) {
        // Taken after EnterGroup, so the node's own group fades its own graphics as well.
        at.groupAlpha = GroupAlpha();
        for (const auto& component : node.components()) {
            if (!component->enabled()) continue;
            const std::uint8_t parts = PartsOf(*component);
            if (parts & kImage) DrawImage(*static_cast<const Image*>(component.get()), at);
            if (parts & kLabel) DrawLabel(*static_cast<Label*>(component.get()), at);
        }
    }
    // Children of a node without a RectTransform are laid out in the reference rectangle, not in
    // parentRect.
    const Rect childrenIn = rt ? at.own : RectTransform::ReferenceRect();
    const bool clipped = maskRect != nullptr;
    // The clip starts after the node's own graphics, so a mask cuts only its descendants. If
    // PushClip returns false, the children are skipped and PopClip is not called, which keeps the
    // two paired.
    const bool drawChildren = !clipped || painter_->PushClip(at.canvas);
    if (drawChildren)
        for (const auto& child : node.children())
            if (child->activeSelf()) DrawNode(*child, childrenIn, toCanvas * child->localMatrix());
    if (clipped && drawChildren) painter_->PopClip();
    // Both must be restored: with a stale groupsFrom_, a following sibling would lose the groups
    // above it.
    groups_.resize(groupsBefore);
    groupsFrom_ = fromBefore;
}

void CanvasPainter::DrawImage(const Image& image, const Placement& at) {
    if (!at.rect) return;
    const float alpha = image.color().a * at.groupAlpha;  // Graphic::effectiveAlpha
    if (alpha <= 0.001f) return;
    ImageDraw draw;
    draw.canvas = at.canvas;
    draw.color = image.color();
    draw.shade = PressedShade(image);
    draw.alpha = alpha;
    draw.sprite = &image.sprite();
    // The fill amount matters only for the Filled type; a Simple image set to 0.3 is still drawn
    // whole.
    draw.fill = image.type() == Image::Type::Filled ? image.fillAmount() : 1;
    draw.preserveAspect = image.preserveAspect();
    painter_->DrawImage(draw);
}

void CanvasPainter::DrawLabel(Label& label, const Placement& at) {
    if (!at.rect || label.text().empty()) return;
    const float alpha = label.color().a * at.groupAlpha;  // Graphic::effectiveAlpha
    if (alpha <= 0.001f) return;
    // Lives only until this method returns, so the pointer to it in draw is valid just for the
    // DrawText call.
    const LabelRaster raster(label);
    TextDraw draw;
    draw.key = &label;
    draw.life = &label.lifeToken();
    // Brings the layout up to date before giving its number, so a changed text reaches the painter
    // under a new version.
    draw.version = label.renderVersion();
    draw.own = at.own;
    draw.canvas = at.text;
    draw.fontSize = label.fontSize();
    draw.color = label.color();
    draw.alpha = alpha;
    draw.alignX = AlignOf(label.horizontalAlignment());
    draw.alignY = AlignOf(label.verticalAlignment());
    draw.raster = &raster;
    painter_->DrawText(draw);
}

}  // namespace engine
