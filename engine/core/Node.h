#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {

class Scene;

// An object of the scene tree. A node owns its children and its components; everything else
// refers to it (references, raw pointers, Weak<Node>). Activation, transform and lookups
// follow the parent chain.
class Node {
  public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // ---- activation ----
    // Switching a node runs OnEnable/OnDisable on the components whose effective state changes
    // (and Awake on those never awoken), parent first, components in the order added.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    // ---- hierarchy ----
    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_.at(index); }
    Node& AddChild(std::string name);
    // Moves this node (with its subtree) under newParent, keeping its world position, rotation
    // and scale when asked. Refused (logged) when newParent is this node or below it.
    void SetParent(Node& newParent, bool worldPositionStays = false);
    int siblingIndex() const;
    // Clamped to the valid range; later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Node& ancestor) const;
    // Child by slash-separated relative path ("Panel/HintButton"); null when absent.
    Node* Find(std::string_view slashPath) const;
    // "Root/Panel/HintButton" from the scene root.
    std::string path() const;

    // ---- components ----
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Self first, then descendants depth-first; inactive nodes are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // ---- transform (local to the parent; world = parents' transforms applied in turn) ----
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    // World scale, ignoring the shear of rotated non-uniform parents.
    Vec3 lossyScale() const;

    Mat4 localMatrix() const { return Mat4::TRS(localPosition_, localRotationZ_, localScale_); }
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().AffineInverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const {
        return worldToLocalMatrix().TransformPoint(world);
    }

    // ---- lifetime ----
    // Queues this node and its subtree for destruction at the end of the frame; until then it
    // stays in the tree. OnDisable and OnDestroy run then, children before parents.
    void Destroy();
    bool destroyPending() const { return destroyPending_; }

    const LifeToken& lifeToken() const { return life_; }
    Weak<Node> weak() { return Weak<Node>(*this); }

    // ---- engine internals (scene manager, lifecycle) ----
    std::unique_ptr<Node> DetachFromParent();
    void AdoptChild(std::unique_ptr<Node> child, int index = -1);
    void SetSceneRecursive(Scene* scene);
    void SetParentPointer(Node* parent) { parent_ = parent; }
    // Awake/OnEnable for what became effectively active (fromActive false) or OnDisable.
    void PropagateActivation(bool nowActive);
    void MarkDestroyPending();

  private:
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    LifeToken life_;
};

}  // namespace engine
