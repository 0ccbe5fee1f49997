// The answer grid: loading 20 rows, one frame of the game screen while a word flies in with
// the swipe line drawn (headless, rendering included), and a whole swipe-to-reveal cycle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/MonoUtils.h"
#include "engine/anim/Tween.h"
#include "engine/app/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/GridTemplates.h"
#include "game/LineWord.h"
#include "game/WordRegion.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"

#include "InProcessGame.h"

using namespace engine;

namespace {

GameLevel TwentyAnswers() {
    const std::u32string letters = Utf8::Decode("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    GameLevel level;
    level.word = letters.substr(0, 7);
    for (int i = 0; i < 20; ++i) {
        const int n = 3 + i / 5;
        std::u32string w;
        for (int k = 0; k < n; ++k) w += letters[(i * 5 + k) % letters.size()];
        level.answers.push_back(w);
        level.validWords.push_back(w);
        level.Word_harakat.push_back(w);
    }
    return level;
}

void BM_WordRegionLoad20(benchmark::State& state) {
    Log::SetEcho(false);
    PreferenceStore::SetInstance(std::make_unique<MemoryPreferenceStore>());
    const GameLevel level = TwentyAnswers();
    Node root("Root");
    auto& utils = root.AddChild("MonoUtils").AddComponent<MonoUtils>();
    InstallGridTemplates(utils);
    for (auto _ : state) {
        Node& n = root.AddChild("WordRegion");
        auto& rt = EnsureRectTransform(n);
        rt.SetPivot({0, 0});
        rt.SetSize({660, 480});
        auto& grid = n.AddComponent<WordRegion>();
        grid.Load(level);
        benchmark::DoNotOptimize(grid.lines.size());
        state.PauseTiming();
        n.Destroy();
        Frame::Flush();
        Log::Clear();
        state.ResumeTiming();
    }
    Frame::Reset();
    PreferenceStore::SetInstance(nullptr);
}
BENCHMARK(BM_WordRegionLoad20)->Unit(benchmark::kMicrosecond);

constexpr const char* kLevel =
    "level مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم تقبل مقبل مستقبل استقبل";

// The busiest moment: a six-letter word flying in while the next swipe's line is held.
// Argument 1: each frame is also drawn by the software renderer at 720 x 1280 (the headless
// backend draws only for screenshots).
void BM_GameFrameDuringReveal(benchmark::State& state) {
    InProcessGame game("harf-bench-grid", kLevel);
    OffscreenDraw offscreen(state.range(0) == 1);
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        game.Run("answer استقبل");
        game.Run("swipe-word قلم hold");
        state.ResumeTiming();
        // The 0.6 s of flights and pops, frame by frame.
        for (int f = 0; f < 36; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            game.app->Step();
            offscreen.Draw(game.app->scenes());
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        state.PauseTiming();
        game.Run("up 360 640");
        game.Run(kLevel);
        state.ResumeTiming();
    }
    ReportFrameTimes(state, std::move(micros));
}
BENCHMARK(BM_GameFrameDuringReveal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// Press, move through the letters, release, fly-in, boxes giving way, button and typing.
void BM_SwipeToRevealCycle(benchmark::State& state) {
    InProcessGame game("harf-bench-grid", kLevel);
    for (auto _ : state) {
        game.Run("swipe-word استقبل");
        game.Run("wait 2.2");
        state.PauseTiming();
        const bool shown =
            WordRegion::instance && WordRegion::instance->lines.back()->buttonShown();
        if (!shown) state.SkipWithError("the row did not finish");
        game.Run(kLevel);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwipeToRevealCycle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
