/*
 * Derives UI rectangles from anchors, pivot and size delta, and maps them into canvas reference
 * units. Nothing is cached: rect() climbs through the parents' rectangles on each call, while the
 * helpers that take a parent rectangle work from one the caller has. Because children store plain
 * local positions, a setter that changes the rectangle reads it before and after, then shifts the
 * children by the difference.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The bounding rectangle of r's corners through m (local to the canvas's own space, origin at
// its centre), in canvas reference units from the bottom-left.
Rect BoundsIn(const Rect& r, const Mat4& m) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // A turn can make any corner the outermost one, so two opposite corners would not be enough.
    for (Vec2 corner : {r.min(), r.max(), Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.y}}) {
        const Vec3 p = m.TransformPoint({corner.x, corner.y, 0});
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX + Canvas::kReferenceWidth / 2, minY + Canvas::kReferenceHeight / 2, maxX - minX,
            maxY - minY};
}

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

RectTransform& EnsureRectTransform(Node& node) {
    if (auto* rt = node.GetComponent<RectTransform>()) return *rt;
    return node.AddComponent<RectTransform>();
}

Rect RectTransform::ReferenceRect() {
    return {-Canvas::kReferenceWidth / 2, -Canvas::kReferenceHeight / 2, Canvas::kReferenceWidth,
            Canvas::kReferenceHeight};
}

// Only the direct parent is asked: a plain node in between cuts the link to rectangles higher up.
Rect RectTransform::ParentRect() const {
    const Node* parent = node().parent();
    if (parent)
        if (const auto* prt = parent->GetComponent<RectTransform>()) return prt->rect();
    return ReferenceRect();
}

Vec2 RectTransform::AnchorReferenceIn(const Rect& p) const {
    // The pivot picks the point between the anchors. With anchors 0 and 1, pivot 0.25 and a parent
    // from x = -100 with width 200, the reference lies at -100 + 200 * 0.25 = -50.
    const Vec2 anchor = Lerp(anchorMin_, anchorMax_, pivot_);
    return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

Vec2 RectTransform::AnchorReference() const {
    return AnchorReferenceIn(ParentRect());
}

Vec2 RectTransform::SizeIn(const Rect& p) const {
    // A root canvas always covers the reference canvas.
    if (const auto* c = node().GetComponent<Canvas>(); c && c->isRootCanvas())
        return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    // Anchors 0.25 and 0.75 in a parent 400 wide with a delta of -20 give 400 * 0.5 - 20 = 180.
    // With equal anchors the parent's size drops out and the delta is the size.
    return {p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 RectTransform::size() const {
    return SizeIn(ParentRect());
}

void RectTransform::SetSize(Vec2 size) {
    const Rect p = ParentRect();
    SetSizeDelta({size.x - p.width * (anchorMax_.x - anchorMin_.x),
                  size.y - p.height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    const Rect before = rect();
    sizeDelta_ = sizeDelta;
    KeepChildrenAnchored(before, rect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 s = SizeIn(parent);
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

void RectTransform::KeepChildrenAnchored(const Rect& before, const Rect& after) {
    if (before == after) return;
    for (const auto& child : node().children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // A parent centred on its pivot that grows from 200 to 300 wide moves its right edge from
        // 100 to 150, so a child anchored there shifts by 50. Adding the same shift to the local
        // position leaves the anchored position as it was.
        const Vec2 shift = rt->AnchorReferenceIn(after) - rt->AnchorReferenceIn(before);
        const Vec3 p = child->localPosition();
        child->SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
        // A child that does not stretch has the same rectangle both times, so the recursion ends
        // at the equality check above.
        rt->KeepChildrenAnchored(rt->RectIn(before), rt->RectIn(after));
    }
}

Rect RectTransform::rectInParent() const {
    const Rect r = rect();
    const Vec3 p = node().localPosition();
    const Vec3 scale = node().localScale();
    return {p.x + r.x * scale.x, p.y + r.y * scale.y, r.width * scale.x, r.height * scale.y};
}

Vec2 RectTransform::anchoredPosition() const {
    return node().localPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 a) {
    const Vec2 p = AnchorReference() + a;
    const Vec3 old = node().localPosition();
    node().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // The anchored position and rectangle both depend on the anchors, so they are read before the
    // new values go in. With an anchored x of 10 in a centred parent 200 wide, moving both anchors
    // from 0.5 to 1 takes the local x from 10 to 110.
    const Vec2 anchored = anchoredPosition();
    const Rect before = rect();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(anchored);
    KeepChildrenAnchored(before, rect());
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 anchored = anchoredPosition();
    const Rect before = rect();
    pivot_ = pivot;
    SetAnchoredPosition(anchored);
    // The children's positions count from the pivot. On a node 100 wide, a pivot moved from 0.5 to
    // 0 shifts the rectangle's start from -50 to 0, and a child anchored at the centre moves by
    // +50 to match.
    KeepChildrenAnchored(before, rect());
}

Canvas* RectTransform::canvas() const {
    return node().GetComponentInParent<Canvas>();
}

Mat4 RectTransform::WorldToCanvas() const {
    const Node* canvasNode = nullptr;
    // The walk goes on to the top of the tree instead of stopping at the first match, so the
    // highest root canvas supplies the matrix.
    for (const Node* n = &node(); n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->isRootCanvas()) canvasNode = n;
    return canvasNode ? canvasNode->worldToLocalMatrix() : Mat4::Identity();
}

Rect RectTransform::canvasRect() const {
    return canvasRect(rect(), WorldToCanvas());
}

Rect RectTransform::uprightCanvasRect() const {
    return uprightCanvasRect(rect(), WorldToCanvas());
}

Rect RectTransform::canvasRect(const Rect& r, const Mat4& worldToCanvas) const {
    return CanvasBounds(r, worldToCanvas * node().localToWorldMatrix());
}

Rect RectTransform::uprightCanvasRect(const Rect& r, const Mat4& worldToCanvas) const {
    return UprightCanvasBounds(r, worldToCanvas * node().localToWorldMatrix());
}

Rect RectTransform::CanvasBounds(const Rect& r, const Mat4& m) {
    return BoundsIn(r, m);
}

Rect RectTransform::UprightCanvasBounds(const Rect& r, const Mat4& m) {
    const Vec3 across = m.TransformVector({r.width, 0, 0});
    const Vec3 up = m.TransformVector({0, r.height, 0});
    // Exact zeros suffice here: a turn of rounding size merely takes the path below, which gives
    // nearly the same rectangle.
    if (across.y == 0 && up.x == 0) return BoundsIn(r, m);
    const Vec3 centre = m.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    // The lengths of the transformed sides ignore the turn: a 100 by 20 node turned by 45 degrees
    // keeps 100 by 20, where its bounding rectangle would be about 85 by 85.
    const float w = std::hypot(across.x, across.y), h = std::hypot(up.x, up.y);
    return {centre.x - w / 2 + Canvas::kReferenceWidth / 2,
            centre.y - h / 2 + Canvas::kReferenceHeight / 2, w, h};
}

void RectTransform::Describe(nlohmann::json& out) const {
    // The driver's convention: origin top-left, y down.
    const Rect r = canvasRect();
    out["rect"] = {r.x, Canvas::kReferenceHeight - r.yMax(), r.width, r.height};
}

}  // namespace engine
