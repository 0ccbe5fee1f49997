// Menu screen costs: building the home screen and the pack list (203 pack buttons) up to their
// first frame, and one frame of the pack list while it marks and culls its buttons.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "data/LevelDatabase.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "scenes/HomeScene.h"
#include "scenes/WorldListScene.h"

namespace {

struct Menus {
    LevelDatabase database;
    std::unique_ptr<engine::SceneManager> scenes = std::make_unique<engine::SceneManager>();
    Menus() {
        engine::Log::SetEcho(false);
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::LocalNotifications::SetInstance(std::make_unique<engine::RecordingNotifications>());
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::Time::Reset();
        scenes->RegisterScene(kHomeSceneIndex, kHomeSceneName, BuildHomeScene);
        // The builder captures this and reads the database member, so a Menus must stay at its
        // address while its scenes can still be loaded.
        scenes->RegisterScene(
            kWorldListSceneIndex, kWorldListSceneName,
            [this](engine::Scene& scene) { BuildWorldListScene(scene, database); });
        Prefs::unlockedSubWorld(9);
    }
    // Scenes are unloaded and their manager destroyed first, while the scheduler, notifications
    // and preference store are still in place for any teardown code that reaches them.
    ~Menus() {
        scenes->UnloadAll();
        scenes.reset();
        engine::Scheduler::Clear();
        engine::Frame::Reset();
        engine::LocalNotifications::SetInstance(nullptr);
        engine::PreferenceStore::SetInstance(nullptr);
    }
    // Applying the pending load here keeps the build inside the timed call instead of leaving it
    // for later, and the single step then adds the first frame.
    void Open(int index) {
        scenes->LoadScene(index);
        scenes->ApplyPendingLoad();
        engine::Frame::Step();
    }
};

void BM_HomeToFirstFrame(benchmark::State& state) {
    Menus m;
    for (auto _ : state) m.Open(kHomeSceneIndex);
}
BENCHMARK(BM_HomeToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_PackListToFirstFrame(benchmark::State& state) {
    Menus m;
    for (auto _ : state) m.Open(kWorldListSceneIndex);
}
BENCHMARK(BM_PackListToFirstFrame)->Unit(benchmark::kMillisecond);

// The list is opened once before the loop, so building it is not timed.
void BM_PackListFrame(benchmark::State& state) {
    Menus m;
    m.Open(kWorldListSceneIndex);
    for (auto _ : state) engine::Frame::Step();
}
BENCHMARK(BM_PackListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
