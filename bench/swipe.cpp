// The swipe itself on the real game screen (headless, rendering included): every frame the
// finger moves, so selection, preview shaping, the smoothed line and the letter marks all work.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/anim/PathSmoothing.h"
#include "engine/anim/Tween.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "input/LineDrawer.h"
#include "input/Pan.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"

#include "InProcessGame.h"

using namespace engine;

namespace {

constexpr const char* kLevel =
    "level مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم تقبل مقبل مستقبل استقبل";

Vec2 SlotScreen(int slot) {
    return Canvas::ToTopLeft(Canvas::WorldToCanvas(Pan::instance->letterPositions[slot]));
}

// Round every letter of the wheel and back, 6 frames between two letters, then release.
// Argument 1: each frame is also drawn by the software renderer at 720 x 1280 (the headless
// backend draws only for screenshots).
void BM_SwipeFrame(benchmark::State& state) {
    InProcessGame game("harf-bench-swipe", kLevel);
    OffscreenDraw offscreen(state.range(0) == 1);
    if (!Pan::instance || Pan::instance->numLetters < 2) {
        state.SkipWithError("no wheel");
        return;
    }
    const int n = Pan::instance->numLetters;
    std::vector<double> micros;
    Input& input = game.app->input();
    for (auto _ : state) {
        input.InjectPointerDown(SlotScreen(0));
        game.app->Step();
        for (int s = 1; s < 2 * n; ++s) {
            const Vec2 from = SlotScreen((s - 1) % n), to = SlotScreen(s % n);
            for (int f = 1; f <= 6; ++f) {
                input.InjectPointerMove(from + (to - from) * (f / 6.0f));
                const auto t0 = std::chrono::steady_clock::now();
                game.app->Step();
                offscreen.Draw(game.app->scenes());
                micros.push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                        .count());
            }
        }
        state.PauseTiming();
        input.InjectPointerUp(SlotScreen(0));
        game.app->Step();
        game.app->driver().Execute("wait 1");
        state.ResumeTiming();
    }
    ReportFrameTimes(state, std::move(micros));
}
BENCHMARK(BM_SwipeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The line alone: smoothing a seven-letter selection plus the finger.
void BM_SmoothSevenLetterLine(benchmark::State& state) {
    const auto slots = Pan::SlotLocalPositions(7);
    std::vector<Vec3> points;
    for (const auto& p : slots) points.push_back(Canvas::CanvasToWorld({360 + p.x, 318 + p.y}));
    points.push_back(Canvas::CanvasToWorld({100, 100}));
    for (auto _ : state) {
        auto line = SmoothPath(points, LineDrawer::kSamplesPerPoint);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_SmoothSevenLetterLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
