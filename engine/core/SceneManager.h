#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

// Registered scenes and the one that is loaded. Loads are requested during a frame and take
// effect at its end: the old scene is destroyed, the new one built, then every Awake/OnEnable
// of the new scene runs, then sceneLoaded is raised; Start runs on the next frame.
class SceneManager {
  public:
    static SceneManager* instance;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    using Builder = std::function<void(Scene&)>;
    void RegisterScene(int buildIndex, std::string name, Builder build);
    bool HasScene(int buildIndex) const;
    // Build index of a registered name, or of a number ("2") that is registered.
    std::optional<int> ResolveScene(std::string_view indexOrName) const;
    std::string SceneName(int buildIndex) const;

    // False (and a log line) when no such scene is registered; nothing changes then.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    bool loadPending() const { return pending_.has_value(); }
    // Performs a requested load (the frame calls this at its end).
    void ApplyPendingLoad();

    // Moves node (with its subtree) to the persistent root, which survives loads.
    void DontDestroyOnLoad(Node& node);
    Scene& persistentScene() { return *persistent_; }

    Scene* activeScene() const { return active_.get(); }
    // -1 before the first load.
    int activeSceneIndex() const { return active_ ? active_->buildIndex() : -1; }
    // Active scene first, then the persistent root.
    Node* Find(std::string_view slashPath) const;

    Event<int> sceneLoaded;

    // Unloads everything, persistent nodes included (shutdown).
    void UnloadAll();

  private:
    struct Entry {
        std::string name;
        Builder build;
    };
    std::map<int, Entry> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::optional<int> pending_;
};

}  // namespace engine
