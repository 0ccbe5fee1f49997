#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class CanvasGroup;
class Component;
class Image;
class Label;
class Node;
class Painter;
class RectTransform;

// Walks a root canvas's tree and hands the painter what it shows, in hierarchy order (later
// siblings on top): its images and labels where their rectangles lie on the canvas, with the
// alpha of the canvas groups above, under the clips of the masks.
class CanvasPainter {
  public:
    void Paint(const Node& root, Painter& painter);

  private:
    // Where a node's graphics go, as the walk down the tree finds it.
    struct Placement {
        const RectTransform* rect = nullptr;
        Rect own{};     // rect()
        Rect canvas{};  // canvasRect()
        Rect text{};    // uprightCanvasRect(), for a node with a label
        float groupAlpha = 1;
    };
    // What a component is to the walk, by its dynamic type (a cast per type, not per use).
    enum Part : std::uint8_t { kImage = 1, kLabel = 2, kMask = 4, kRectTransform = 8, kGroup = 16 };
    std::uint8_t PartsOf(const Component& component);
    void EnterGroup(const CanvasGroup& group);
    float GroupAlpha() const;
    // parentRect: the node's RectTransform::ParentRect(); toCanvas: the node's local-to-world
    // matrix taken on to the canvas (RectTransform::CanvasBounds).
    void DrawNode(const Node& node, const Rect& parentRect, const Mat4& toCanvas);
    void DrawImage(const Image& image, const Placement& at);
    void DrawLabel(Label& label, const Placement& at);

    Painter* painter_ = nullptr;
    std::unordered_map<const std::type_info*, std::uint8_t> parts_;
    // The walk's canvas groups from the top down, the ones from groupsFrom_ on counting (a
    // group ignoring its parents' cuts off those above), and its root canvas's matrix.
    std::vector<const CanvasGroup*> groups_;
    std::size_t groupsFrom_ = 0;
    Mat4 worldToCanvas_ = Mat4::Identity();
};

}  // namespace engine
