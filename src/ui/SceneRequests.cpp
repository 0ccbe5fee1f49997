/*
 * Routes scene changes to the scene manager, either directly or through the screen fader. The
 * delayed variants wait on an owner component and then use the direct path, so the manager is
 * looked up when the load is due.
 */
#include "ui/SceneRequests.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "ui/DialogController.h"
#include "ui/ScreenFader.h"
#include "ui/Timer.h"

void SceneRequests::Load(int buildIndex, bool useScreenFader) {
    if (!engine::SceneManager::instance) {
        engine::Log::Warning("Scene " + std::to_string(buildIndex) + " requested without scenes");
        return;
    }
    if (useScreenFader) {
        // The fader does the load itself later; without the return the scene would be requested
        // twice.
        if (ScreenFader::instance) {
            ScreenFader::instance->GotoScene(buildIndex);
            return;
        }
        // Better a plain change than none at all.
        engine::Log::Warning("No screen fader: scene " + std::to_string(buildIndex) +
                             " loads directly");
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

namespace {

void OpenLoadingScreen() {
    // With no controller the delayed load still goes ahead, only without a loading screen.
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::LoadingScreen, DialogShow::STACK);
}

}  // namespace

void SceneRequests::LoadBehindLoadingScreen(engine::Component& owner, int buildIndex) {
    OpenLoadingScreen();
    Timer::Schedule(owner, kLoadingScreenDelay, [buildIndex] { Load(buildIndex, false); });
}

void SceneRequests::LoadBehindLoadingScreen(engine::Component& owner, std::string sceneName) {
    OpenLoadingScreen();
    // The lambda owns the name, because the parameter is gone when the timer fires; the view is
    // made only for the call.
    Timer::Schedule(owner, kLoadingScreenDelay,
                    [name = std::move(sceneName)] { Load(std::string_view(name)); });
}

void SceneRequests::LoadAfterLoadingDelay(engine::Component& owner, int buildIndex) {
    if (!owner.isActiveAndEnabled()) {
        Load(buildIndex, false);
        return;
    }
    // The index is a parameter, not a capture: the coroutine keeps its own copy of parameters,
    // while captures would be read from a lambda object already destroyed after this statement.
    owner.StartRoutine([](int index) -> engine::Routine {
        co_await engine::Wait(kLoadingScreenDelay);
        Load(index, false);
    }(buildIndex));
}
