// A whole game session in one process, driven through the script driver: the campaign's first
// level from a fresh folder, then the busiest animation (three rows revealed at once, flying
// while the next word is swiped with its line drawn, the finger held), twice over a level of
// twelve answers, then dialogs over the game screen and the level won. Counters: the frames'
// CPU and wall time at the 99th percentile during the reveals (the game's own "perf") and the
// process's peak resident memory. Headless, and in a window with the software renderer and
// with the default one when a display is there (e.g. under xvfb-run -a).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "HarfProcess.h"

namespace {

using bench::HarfProcess;

const char* kLevel = "level مستقبلا قبل قلم سلم سبق قسم لقب قلب سقم تقبل مقبل مستقبل استقبل";

// Three answers handed in at once (their rows fly together), then a fourth swiped and held so
// that its line is drawn over the flights; then its release starts one more flight.
void BusyReveal(HarfProcess& harf, const char* a, const char* b, const char* c,
                const char* swiped) {
    harf.Send(std::string("answer ") + a);
    harf.Send(std::string("answer ") + b);
    harf.Send(std::string("answer ") + c);
    harf.Send(std::string("swipe-word ") + swiped + " hold");
    harf.Send("frames 20");
    harf.Send("up 360 640");
    harf.Send("frames 40");
}

void Session(benchmark::State& state, bool headless, const char* renderer) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    const std::string dataDir = bench::FreshDataDir("data");
    const auto root = std::filesystem::path(dataDir).parent_path();
    double cpuP99 = 0, wallP99 = 0, rssKb = 0;
    try {
        for (auto _ : state) {
            std::vector<std::string> args{"--data-dir", dataDir, "--script", "-"};
            if (headless) args.insert(args.begin(), "--headless");
            std::vector<std::string> env;
            if (renderer) env.push_back(std::string("HARF_RENDERER=") + renderer);
            HarfProcess harf(args, env);
            harf.Send("pref-set current_level int 1");
            harf.Send("load 4");
            harf.Send("wait 1");
            harf.Send("swipe 0 1 2");
            harf.Send("wait 2");
            harf.Send(kLevel);
            harf.Send("frames 5");
            harf.Send("perf reset");
            BusyReveal(harf, "قبل", "قلم", "سلم", "سبق");
            BusyReveal(harf, "قسم", "لقب", "قلب", "سقم");
            const auto perf = harf.Send("perf");
            cpuP99 = std::max(cpuP99, perf["cpu"]["p99"].get<double>());
            wallP99 = std::max(wallP99, perf["wall"]["p99"].get<double>());
            for (const char* dialog : {"Pause", "Settings", "Shop", "HowtoPlay"}) {
                harf.Send(std::string("dialog show ") + dialog);
                harf.Send("wait 0.5");
                harf.Send("dialog close");
                harf.Send("wait 0.5");
            }
            harf.Send("answer تقبل");
            harf.Send("answer مقبل");
            harf.Send("answer مستقبل");
            harf.Send("answer استقبل");
            harf.Send("wait 4");
            harf.Send("quit");
            const auto exit = harf.Finish();
            if (exit.status != 0) throw std::runtime_error("harf failed");
            rssKb = std::max(rssKb, static_cast<double>(exit.maxRssKb));
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    state.counters["frame_cpu_p99_ms"] = cpuP99 / 1000;
    state.counters["frame_wall_p99_ms"] = wallP99 / 1000;
    state.counters["peak_rss_MB"] = rssKb / 1024;
    std::filesystem::remove_all(root);
}

void BM_SessionHeadless(benchmark::State& state) {
    Session(state, true, nullptr);
}
BENCHMARK(BM_SessionHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SessionWindowSoftware(benchmark::State& state) {
    Session(state, false, "software");
}
BENCHMARK(BM_SessionWindowSoftware)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SessionWindowDefault(benchmark::State& state) {
    Session(state, false, "");
}
BENCHMARK(BM_SessionWindowDefault)->Unit(benchmark::kMillisecond)->Iterations(3);

// The accelerated renderer even where its GL driver rasterises on the CPU.
void BM_SessionWindowAccelerated(benchmark::State& state) {
    Session(state, false, "accelerated");
}
BENCHMARK(BM_SessionWindowAccelerated)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
