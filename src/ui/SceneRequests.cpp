#include "ui/SceneRequests.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

// The screen fader is not part of this layer: a faded change loads directly.
void SceneRequests::Load(int buildIndex, bool useScreenFader) {
    (void)useScreenFader;
    if (!engine::SceneManager::instance) {
        engine::Log::Warning("Scene " + std::to_string(buildIndex) + " requested without scenes");
        return;
    }
    engine::SceneManager::instance->LoadScene(buildIndex);
}

void SceneRequests::Load(std::string_view sceneName) {
    if (!engine::SceneManager::instance) {
        engine::Log::Warning("Scene " + std::string(sceneName) + " requested without scenes");
        return;
    }
    engine::SceneManager::instance->LoadScene(sceneName);
}

void SceneRequests::Reload(bool useScreenFader) {
    if (!engine::SceneManager::instance) return;
    Load(engine::SceneManager::instance->activeSceneIndex(), useScreenFader);
}
