/*
 * Tests a point against the masks from a node up to the root and stops at the first that excludes
 * it.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask::Visible(const Node& node, Vec2 point) {
    for (const Node* n = &node; n; n = n->parent()) {
        const auto* mask = n->GetComponent<RectMask>();
        if (!mask || !mask->enabled()) continue;
        const auto* rt = n->GetComponent<RectTransform>();
        // An enabled mask on a node without a RectTransform clips nothing.
        if (rt && !rt->canvasRect().Contains(point)) return false;
    }
    return true;
}

}  // namespace engine
