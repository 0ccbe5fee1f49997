/*
 * Keeps a tree of nodes consistent while it is switched on and off, rearranged and measured.
 * Ownership runs down through the child lists, while the parent and scene pointers are plain back
 * links. Effective activity and world transforms are not stored but worked out along the parent
 * chain at each call, so a move has no cache to refresh. SetActive and SetParent compare the
 * effective state before and after their change and pass a difference to PropagateActivation,
 * which runs the component hooks.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

// Components go before children (reverse member order), each without hooks: hooks ran when
// the node was destroyed through the frame or its scene.
Node::~Node() = default;

// One inactive ancestor makes the whole branch below it inactive, whatever the flags further down
// say.
bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active == activeSelf_) return;
    // The effective state is sampled on both sides of the change. Under an inactive parent both
    // samples are false, so the flag is stored but no hook runs until the parent is switched on.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void Node::PropagateActivation(bool nowActive) {
    // Indexes: hooks may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive) {
            if (!c.awoken()) {
                // During a scene build Awake is queued rather than run, so it does not see a
                // half-built tree.
                if (Frame::building()) {
                    Frame::QueueAwake(c);
                    continue;
                }
                c.RunAwake();
            }
            // RunAwake may have disabled the component or switched the node off, so both are
            // checked again before enabling.
            if (c.enabled() && activeInHierarchy()) c.RunEnableChange(true);
        } else {
            c.RunEnableChange(false);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node& child = *children_[i];
        // A child with its own flag off is inactive either way, so its branch is skipped. The
        // second test skips the child if a hook has meanwhile switched the branch back.
        if (child.activeSelf_ && child.activeInHierarchy() == nowActive)
            child.PropagateActivation(nowActive);
    }
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    Node& ref = *child;
    AdoptChild(std::move(child));
    return ref;
}

// An index outside 0 to size appends, so the default of -1 means last. No activation hook runs
// here; SetParent takes care of that after the move.
void Node::AdoptChild(std::unique_ptr<Node> child, int index) {
    child->parent_ = this;
    child->SetSceneRecursive(scene_);
    if (index < 0 || index > static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// The walk starts at the parent, so a node is not a child of itself; SetParent tests that case
// separately.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

// The caller becomes the owner and must place the node somewhere, or the subtree is deleted with
// the returned pointer. Null means that neither a parent nor a scene's root list held it.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        // Ownership is moved out before the erase; erasing a slot that still held the node would
        // delete it.
        std::unique_ptr<Node> owned = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return owned;
    }
    if (scene_) return scene_->TakeRoot(*this);
    return nullptr;
}

void Node::SetParent(Node& newParent, bool worldPositionStays) {
    // A node placed under its own descendant would form a cycle cut off from the tree, and walks
    // up the parent chain would not end.
    if (&newParent == this || newParent.IsChildOf(*this)) {
        Log::Error("SetParent: " + name_ + " cannot go under itself");
        return;
    }
    if (&newParent == parent_) return;
    // World values and activity depend on the old parent chain, so they are read before the
    // detach.
    const Vec3 worldPos = position();
    const float worldRot = rotationZ();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = activeInHierarchy();
    std::unique_ptr<Node> owned = DetachFromParent();
    if (!owned) {
        Log::Error("SetParent: " + name_ + " has no owner to move it from");
        return;
    }
    newParent.AdoptChild(std::move(owned));
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        // Local scale is world scale over parent scale for each axis: 6 under a parent of 3
        // becomes 2. A parent axis of 0 has no inverse, so the world value is kept.
        const Vec3 ps = newParent.lossyScale();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

int Node::siblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots() : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = siblingIndex();
    // The index is the position after removal, so moving later needs no correction: in A B C D,
    // moving A to 2 leaves B C D, then gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == from) return;
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Takes the first child matching each segment and does not go back to try a later sibling of the
// same name. Empty segments are skipped, so "A//B" reads as "A/B", and an empty path returns this
// node, which Scene::Find needs for a path that names just a root.
Node* Node::Find(std::string_view slashPath) const {
    const Node* at = this;
    while (!slashPath.empty()) {
        const size_t slash = slashPath.find('/');
        const std::string_view segment = slashPath.substr(0, slash);
        slashPath =
            slash == std::string_view::npos ? std::string_view() : slashPath.substr(slash + 1);
        if (segment.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == segment) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Node*>(at);
}

std::string Node::path() const {
    std::string result = name_;
    for (const Node* n = parent_; n; n = n->parent_) result = n->name_ + "/" + result;
    return result;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.AttachTo(*this);
    // Required siblings (a graphic's rectangle) go before the component in the list.
    c.OnAttached();
    components_.push_back(std::move(component));
    // In an inactive branch Awake waits until PropagateActivation reaches the component.
    if (!activeInHierarchy()) return;
    if (Frame::building()) {
        Frame::QueueAwake(c);
        return;
    }
    c.RunAwake();
    if (c.enabled() && activeInHierarchy()) c.RunEnableChange(true);
}

// Each ancestor multiplies from the left, so a point passes through this node's transform first
// and the root's last.
Mat4 Node::localToWorldMatrix() const {
    Mat4 m = localMatrix();
    for (const Node* n = parent_; n; n = n->parent_) m = n->localMatrix() * m;
    return m;
}

Vec3 Node::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Node::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Angles can be added because nodes rotate about z alone. The sum is not wrapped: 350 under a
// parent at 20 gives 370.
float Node::rotationZ() const {
    float r = localRotationZ_;
    for (const Node* n = parent_; n; n = n->parent_) r += n->localRotationZ_;
    return r;
}

void Node::SetRotationZ(float worldDegrees) {
    localRotationZ_ = worldDegrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

Vec3 Node::lossyScale() const {
    Vec3 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_) s = Vec3::Scale(s, n->localScale_);
    return s;
}

void Node::Destroy() {
    // A node marked earlier, directly or through an ancestor, is not queued a second time.
    if (destroyPending_) return;
    MarkDestroyPending();
    Frame::QueueDestroy(*this);
}

void Node::MarkDestroyPending() {
    destroyPending_ = true;
    for (auto& child : children_) child->MarkDestroyPending();
}

}  // namespace engine
