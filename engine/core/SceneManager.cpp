/*
 * Keeps a table of scene builders and changes the loaded scene in two steps. LoadScene checks and
 * records the index, and ApplyPendingLoad later tears down the active scene and builds the
 * requested one, so a caller inside the old scene is not destroyed during its own call. The
 * persistent scene takes no part in that swap.
 */
#include "engine/core/SceneManager.h"

#include <charconv>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager* SceneManager::instance = nullptr;

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
    // The first manager built becomes the shared instance, and a later one does not replace it.
    if (!instance) instance = this;
}

SceneManager::~SceneManager() {
    // Unloading comes first, so destroy hooks can still reach the manager through instance.
    UnloadAll();
    if (instance == this) instance = nullptr;
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
    scenes_[buildIndex] = Entry{std::move(name), std::move(build)};
}

bool SceneManager::HasScene(int buildIndex) const {
    return scenes_.count(buildIndex) > 0;
}

std::optional<int> SceneManager::ResolveScene(std::string_view indexOrName) const {
    // Names win over numbers: a scene named "2" is found before build index 2 is tried. A number
    // must use up the whole text, so "2x" is refused.
    for (const auto& [index, entry] : scenes_)
        if (entry.name == indexOrName) return index;
    int index = 0;
    const char* end = indexOrName.data() + indexOrName.size();
    auto [ptr, ec] = std::from_chars(indexOrName.data(), end, index);
    if (!indexOrName.empty() && ec == std::errc() && ptr == end && HasScene(index)) return index;
    return std::nullopt;
}

std::string SceneManager::SceneName(int buildIndex) const {
    auto it = scenes_.find(buildIndex);
    return it == scenes_.end() ? std::string() : it->second.name;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // A second request made before the load is applied replaces the first.
    pending_ = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    for (const auto& [index, entry] : scenes_)
        if (entry.name == name) return LoadScene(index);
    Log::Error("LoadScene: no scene named " + std::string(name));
    return false;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    const int index = *pending_;
    // Cleared before hooks and the builder run, so a LoadScene call made by one of them stays
    // pending for the next time.
    pending_.reset();
    if (active_) {
        active_->DestroyAll();
        active_.reset();
    }
    const Entry& entry = scenes_.at(index);
    active_ = std::make_unique<Scene>(index, entry.name);
    {
        // Components attached while this scope is open queue their Awake. The block closes it
        // before sceneLoaded is raised.
        Frame::BuildScope scope;
        if (entry.build) entry.build(*active_);
    }
    sceneLoaded.Raise(index);
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    if (node.scene() == persistent_.get() && !node.parent()) return;
    // A root's local transform is its world transform, so world values are read while the parents
    // still apply and written back as local ones after the detach.
    const Vec3 pos = node.position();
    const float rot = node.rotationZ();
    const Vec3 scale = node.lossyScale();
    std::unique_ptr<Node> owned = node.DetachFromParent();
    if (!owned) {
        Log::Error("DontDestroyOnLoad: " + node.name() + " is not in a scene");
        return;
    }
    owned->SetLocalPosition(pos);
    owned->SetLocalRotationZ(rot);
    owned->SetLocalScale(scale);
    persistent_->AdoptRoot(std::move(owned));
}

Node* SceneManager::Find(std::string_view slashPath) const {
    if (active_)
        if (Node* n = active_->Find(slashPath)) return n;
    return persistent_->Find(slashPath);
}

void SceneManager::UnloadAll() {
    pending_.reset();
    if (active_) {
        active_->DestroyAll();
        active_.reset();
    }
    persistent_->DestroyAll();
}

}  // namespace engine
