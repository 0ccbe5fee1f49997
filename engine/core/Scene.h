#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

// One loaded scene: its root nodes. The persistent scene holds nodes kept across loads.
class Scene {
  public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    Node& CreateRoot(std::string name);
    void AdoptRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> TakeRoot(Node& root);
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    // "Canvas/HintButton": the first segment names a root.
    Node* Find(std::string_view slashPath) const;
    // Destroys every root now: OnDisable and OnDestroy run, children before parents.
    void DestroyAll();

  private:
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
