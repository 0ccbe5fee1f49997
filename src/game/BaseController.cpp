#include "game/BaseController.h"

#include "common/CPlayerPrefs.h"
#include "common/PrefCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "ui/StoreHeldAlert.h"

void BaseController::Awake() {
    if (engine::SceneManager* scenes = engine::SceneManager::instance;
        scenes && donotDestroyOnLoad && !scenes->persistentScene().Find(kPersistentRoot)) {
        engine::Node& root = scenes->persistentScene().CreateRoot(kPersistentRoot);
        engine::Instantiate(donotDestroyOnLoad, root);
    }
    // Our tweens are planar already; there is no separate 2D mode to switch on.
    CPlayerPrefs::useSecure = true;
    const std::string key = PrefCatalog::Key(PrefCatalog::numof_enter_scene_, sceneName);
    numofEnterScene = PrefCatalog::GetInt(PrefCatalog::numof_enter_scene_, key) + 1;
    PrefCatalog::SetInt(PrefCatalog::numof_enter_scene_, key, numofEnterScene);
    // Kept with the next save that matters: a launch that only counts an entry writes nothing.
    engine::PreferenceStore::Instance().Defer(key);
}

void BaseController::Start() {
    CPlayerPrefs::Save();
    StoreHeldAlert::ShowOnce();
    if (Music::instance) Music::instance->Play(music);
}

// Both leaving and returning save, as the flag is ignored.
void BaseController::OnApplicationPause(bool) {
    CPlayerPrefs::Save();
}
