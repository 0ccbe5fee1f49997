/*
 * Switches a node off while at least one registered component covers it, keeping the list of
 * covers in a component on that same node.
 */
#include "input/WheelCovers.h"

#include <algorithm>

#include "engine/core/Node.h"

void WheelCovers::Cover(engine::Node& lineDrawer, const engine::Component& by) {
    auto* self = lineDrawer.GetComponent<WheelCovers>();
    if (!self) self = &lineDrawer.AddComponent<WheelCovers>();
    if (std::find(self->covers_.begin(), self->covers_.end(), &by) == self->covers_.end())
        self->covers_.push_back(&by);
    lineDrawer.SetActive(false);
}

void WheelCovers::Uncover(engine::Node& lineDrawer, const engine::Component& by) {
    if (auto* self = lineDrawer.GetComponent<WheelCovers>()) {
        std::erase(self->covers_, &by);
        // With two covers up, taking one away leaves one entry, so the node stays off.
        if (!self->covers_.empty()) return;
    }
    lineDrawer.SetActive(true);
}
