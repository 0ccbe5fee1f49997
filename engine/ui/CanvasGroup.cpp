/*
 * Works out the opacity and interaction that apply at a node by walking from it up to the root
 * over the enabled groups. Nothing is cached, so a change to a group or to the hierarchy shows in
 * the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}

namespace {

// Walks the enabled groups from node upwards, stopping after one that ignores its parents.
template <class Fn>
void ForGroups(const Node& node, Fn fn) {
    for (const Node* n = &node; n; n = n->parent()) {
        const auto* g = n->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!fn(*g)) return;
        // Tested after the callback, so a group that ignores its parents still applies itself.
        if (g->ignoreParentGroups()) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const Node& node) {
    float a = 1;
    ForGroups(node, [&](const CanvasGroup& g) {
        // A group at 0.5 inside another at 0.5 gives 0.25.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool ok = true;
    // The assignment is also the return value: the first false ends the walk, so a group higher up
    // cannot turn it back to true.
    ForGroups(node, [&](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool ok = true;
    ForGroups(node, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

void CanvasGroup::Describe(nlohmann::json& out) const {
    out["alpha"] = AlphaAt(node());
    out["interactable"] = InteractableAt(node());
}

}  // namespace engine
