#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class Canvas;

// Layout of a UI node inside its parent's rectangle. Units are canvas units, y up. The node's
// local position stays the one truth: it is the pivot's offset from the parent's pivot, and
// the anchored position is that offset measured from the anchor reference point instead.
// A parent without a RectTransform counts as the full reference canvas centred on it.
// When a rectangle changes size, pivot or anchors its children keep their anchored positions,
// so they stay hung from the edges they are anchored to.
class RectTransform : public Component {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
    // Keeps the anchored position (the rectangle moves round the pivot).
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // Current size; setting it changes the size delta with the anchors as they are.
    Vec2 size() const;
    void SetSize(Vec2 size);

    // Own rectangle relative to the own pivot (local units).
    Rect rect() const;
    // Own rectangle in the parent's local units (relative to the parent's pivot).
    Rect rectInParent() const;
    // Bounding rectangle in the canvas, reference units, origin bottom-left, y up.
    Rect canvasRect() const;
    // The same from parts a walk down the tree already has: the own rectangle (rect()) and the
    // root canvas's world-to-local matrix (the identity without a canvas).
    Rect canvasRect(const Rect& own, const Mat4& worldToCanvas) const;
    // Where text of the node is drawn: upright, its sides as long as the node's scales make
    // them, centred where the node's centre lands. Text is never drawn turned, and the
    // bounding rectangle of a turned node is larger than the node: text drawn in it would grow
    // with the turn. canvasRect for a node that is not turned; the second form from the parts
    // a walk down the tree has, as canvasRect's.
    Rect uprightCanvasRect() const;
    Rect uprightCanvasRect(const Rect& own, const Mat4& worldToCanvas) const;
    // Both from the node's own matrix to the canvas (the root canvas's world-to-local matrix
    // times the node's local-to-world one), which a walk down the tree builds a node at a time.
    static Rect CanvasBounds(const Rect& own, const Mat4& toCanvas);
    static Rect UprightCanvasBounds(const Rect& own, const Mat4& toCanvas);
    // The reference canvas centred on the origin: the rectangle a node under no RectTransform
    // is laid out in.
    static Rect ReferenceRect();
    // rect() for a given parent rectangle (the parent's rect(), or ReferenceRect()).
    Rect RectIn(const Rect& parent) const;
    // The nearest canvas above (or on) this node.
    Canvas* canvas() const;

    std::string TypeName() const override { return "RectTransform"; }
    void Describe(nlohmann::json& out) const override;

  private:
    // The root canvas's world-to-local matrix; the identity without a canvas.
    Mat4 WorldToCanvas() const;
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    // Own size and anchor reference point for a given parent rectangle.
    Vec2 SizeIn(const Rect& parent) const;
    Vec2 AnchorReferenceIn(const Rect& parent) const;
    // Moves the children (and, where they stretch, their children) from this node's rectangle
    // `before` to `after` so that their anchored positions stay.
    void KeepChildrenAnchored(const Rect& before, const Rect& after);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

// The node's RectTransform, added when missing.
RectTransform& EnsureRectTransform(Node& node);

}  // namespace engine
