// Opening and closing dialogs: the shop (the largest template, opened from a hint tap) and the
// frames a dialog costs while it is up.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "scenes/PersistentServices.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"

namespace {

struct Services {
    Services() {
        engine::Log::SetEcho(false);
        engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Time::Reset();
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        scenes = std::make_unique<engine::SceneManager>();
        engine::SceneManager::instance = scenes.get();
        scenes->RegisterScene(1, "Screen", [](engine::Scene& s) { s.CreateRoot("Screen"); });
        scenes->LoadScene(1);
        scenes->ApplyPendingLoad();
        EnsurePersistentServices();
        engine::Frame::Step();
    }
    ~Services() {
        scenes->UnloadAll();
        engine::SceneManager::instance = nullptr;
        engine::Frame::Reset();
        engine::Scheduler::Clear();
        engine::PreferenceStore::SetInstance(nullptr);
    }
    std::unique_ptr<engine::SceneManager> scenes;
};

// Build the shop, show it, close it without waiting and let the frame destroy it.
void BM_ShopOpenClose(benchmark::State& state) {
    Services services;
    DialogController& controller = *DialogController::instance;
    for (auto _ : state) {
        controller.ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
        controller.current()->DoClose();
        engine::Frame::Step();
    }
}
BENCHMARK(BM_ShopOpenClose)->Unit(benchmark::kMicrosecond);

// One frame with the shop open and idle (no rendering).
void BM_FrameWithShopOpen(benchmark::State& state) {
    Services services;
    DialogController::instance->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
    engine::Frame::Steps(30);
    for (auto _ : state) engine::Frame::Step();
}
BENCHMARK(BM_FrameWithShopOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
