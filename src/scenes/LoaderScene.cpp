#include "scenes/LoaderScene.h"

#include "bonus/RubyPayout.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/MenuLook.h"
#include "scenes/dialogs/DialogKit.h"
#include "ui/Palette.h"

void LoadGame::StartNewPlayer() {
    if (Prefs::currentLevel() == 0) Prefs::currentLevel(1);
    if (Prefs::unlockedLevel() == 0) Prefs::unlockedLevel(1);
}

void LoadGame::ForgetReturnPanels() {
    for (const PrefKey* flag :
         {&PrefCatalog::ShowMode, &PrefCatalog::ShowRandom, &PrefCatalog::DailyMenu})
        if (PrefCatalog::GetInt(*flag) != 0) PrefCatalog::SetInt(*flag, 0);
}

void LoadGame::Start() {
    engine::SceneManager* scenes = engine::SceneManager::instance;
    if (!scenes) return;
    // Whichever screen comes first, a new player's campaign address is the first level.
    StartNewPlayer();
    ForgetReturnPanels();
    RubyPayout::PayLeftOver();
    // A load asked for before the first frame (the script driver's) goes first.
    if (scenes->loadPending()) return;
    const int next = node().scene() ? node().scene()->buildIndex() + 1 : kLoaderSceneIndex + 1;
    if (scenes->HasScene(next)) {
        scenes->LoadScene(next);
        return;
    }
    engine::Log::Info("No home screen: opening the game screen");
    scenes->LoadScene(kGameSceneIndex);
}

void BuildLoaderScene(engine::Scene& scene) {
    // The splash: drawn in the loader's one frame and held on screen while the home screen is
    // made, instead of an empty window.
    engine::Node& canvas = MenuLook::BuildCanvas(scene.CreateRoot("Splash"));
    engine::Node& title = DialogKit::Place(canvas.AddChild("Title"), {0, 60}, {600, 220});
    DialogKit::Text(title, "Name", "حرف", {0, 20}, {600, 200}, 150, Palette::Accent,
                    engine::FontFace::ArabicBold);
    DialogKit::Text(title, "Tagline", "لعبة الكلمات العربية", {0, -110}, {600, 60}, 34,
                    Palette::Cream.WithAlpha(0.85f));
    scene.CreateRoot("Loader").AddComponent<LoadGame>();
}
