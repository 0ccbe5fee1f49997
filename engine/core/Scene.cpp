/*
 * Owns the root nodes of one scene and passes them in and out. AdoptRoot and TakeRoot keep the
 * scene pointer of the whole subtree in step with the list that holds it, and teardown runs the
 * destroy hooks over a tree before releasing its memory.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {

// Descendants go first, while their ancestors still exist. The child count is read again on each
// pass, so a child that a hook appends to this node is visited too.
void RunDestroyHooks(Node& node) {
    for (size_t i = 0; i < node.childCount(); ++i) RunDestroyHooks(node.child(i));
    for (const auto& c : node.components()) c->RunDestroy();
}

}  // namespace

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

Node& Scene::CreateRoot(std::string name) {
    auto node = std::make_unique<Node>(std::move(name));
    Node& ref = *node;
    AdoptRoot(std::move(node));
    return ref;
}

void Scene::AdoptRoot(std::unique_ptr<Node> node) {
    node->SetParentPointer(nullptr);
    node->SetSceneRecursive(this);
    roots_.push_back(std::move(node));
}

// Null when the node is not a root here. Otherwise its subtree has no scene until it is adopted
// again.
std::unique_ptr<Node> Scene::TakeRoot(Node& root) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    roots_.erase(it);
    owned->SetSceneRecursive(nullptr);
    return owned;
}

Node* Scene::Find(std::string_view slashPath) const {
    while (!slashPath.empty() && slashPath.front() == '/') slashPath.remove_prefix(1);
    const size_t slash = slashPath.find('/');
    const std::string_view first = slashPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : slashPath.substr(slash + 1);
    if (first.empty()) return nullptr;
    for (const auto& r : roots_)
        if (r->name() == first)
            if (Node* found = r->Find(rest)) return found;
    return nullptr;
}

void Scene::DestroyAll() {
    // Hooks may create nodes in this scene while it unloads; those go too.
    while (!roots_.empty()) {
        std::vector<std::unique_ptr<Node>> doomed;
        // Swapping leaves roots_ empty, so hooks can add roots without disturbing the walk over
        // doomed.
        doomed.swap(roots_);
        for (auto& r : doomed) RunDestroyHooks(*r);
        doomed.clear();
    }
}

}  // namespace engine
