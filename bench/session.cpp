// A whole game session in one process, driven through the script driver: the campaign's first
// level from a fresh folder, then the busiest animation (three rows revealed at once, flying
// while the next word is swiped with its line drawn, the finger held), twice over a level of
// twelve answers, then dialogs over the game screen and the level won. Counters: the frames'
// CPU and wall time at the 99th percentile during the reveals (the game's own "perf") and the
// process's peak resident memory; and the frames' CPU p99 while the campaign level is won
// (rubies paid and saved, the win display flying in). Headless, and in a window with the software
// renderer and with the default one when a display is there (e.g. under xvfb-run -a).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "HarfProcess.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"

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

// Three rows revealed, then the bonus reward claimed over their flights: the dialog opens, ten
// rubies fly into the balance one after another (each landing redraws it) and the dialog
// closes while they are still in the air. The bonus progress is set before the level loads.
void BusyClaim(HarfProcess& harf, const char* a, const char* b, const char* c) {
    harf.Send(std::string("answer ") + a);
    harf.Send(std::string("answer ") + b);
    harf.Send(std::string("answer ") + c);
    harf.Send("tap Canvas/ExtraWordButton");
    harf.Send("frames 20");
    harf.Send("tap Dialogs/ExtraWord/Panel/Claim");
    harf.Send("frames 6");
    harf.Send("dialog close");
    harf.Send("frames 90");
}

// A store as a long campaign leaves it: a letter order and a bonus list for each level played.
void FillStore(const std::string& dataDir, int keys) {
    std::filesystem::create_directories(dataDir);
    auto store =
        engine::SqlitePreferenceStore::Open(dataDir + "/" + engine::PreferenceStore::FileName());
    for (int k = 0; k < keys; ++k)
        store->SetString(
            (k % 2 ? "pan_word_indexes_1_30_" : "extra_words_1_30_") + std::to_string(k / 2 + 200),
            "nYcP0r1mQq4y2Zb9b3vV8mYc5oVQ2m0hJb6x1w7kzQk=");
    if (!store->Save()) throw std::runtime_error("cannot fill the store");
}

void Session(benchmark::State& state, bool headless, const char* renderer, int storeKeys = 0) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    const std::string dataDir = bench::FreshDataDir("data");
    const auto root = std::filesystem::path(dataDir).parent_path();
    double cpuP99 = 0, wallP99 = 0, winCpuP99 = 0, winCpuMax = 0, rssKb = 0;
    try {
        if (storeKeys) FillStore(dataDir, storeKeys);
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
            // The campaign level won: rubies paid and saved, the win display flying in.
            harf.Send("perf reset");
            const auto level = harf.Send("state")["level"];
            for (const auto& word : level["answers"])
                harf.Send("answer " + word.get<std::string>());
            harf.Send("wait 4");
            const auto win = harf.Send("perf")["cpu"];
            winCpuP99 = std::max(winCpuP99, win["p99"].get<double>());
            winCpuMax = std::max(winCpuMax, win["max"].get<double>());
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
    state.counters["win_frame_cpu_p99_ms"] = winCpuP99 / 1000;
    state.counters["win_frame_cpu_max_ms"] = winCpuMax / 1000;
    state.counters["peak_rss_MB"] = rssKb / 1024;
    std::filesystem::remove_all(root);
}

void BM_SessionHeadless(benchmark::State& state) {
    Session(state, true, nullptr);
}
BENCHMARK(BM_SessionHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with a store of 2,000 keys, which every save of the session meets.
void BM_SessionHeadlessLargeStore(benchmark::State& state) {
    Session(state, true, nullptr, 2000);
}
BENCHMARK(BM_SessionHeadlessLargeStore)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The busiest animation alone (the reveals above, then a bonus claim's ruby flight over three
// more flying rows, its dialog closed mid-flight) headless and in a 720 x 1280 window with the
// software renderer, by a given build of the game: HARF_BENCH_BEFORE=PATH adds the same run by
// another binary (an older build), side by side in one run under the same load.
void BusiestAnimation(benchmark::State& state, const std::string& program, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::string dataDir = bench::FreshDataDir("data");
    const auto root = std::filesystem::path(dataDir).parent_path();
    std::vector<double> p50, p99;
    try {
        for (auto _ : state) {
            std::vector<std::string> args{"--data-dir", dataDir, "--script", "-"};
            if (headless) args.insert(args.begin(), "--headless");
            HarfProcess harf(args, {"HARF_RENDERER=software"}, program);
            bool window = headless;
            const auto log = harf.Send("log");
            for (const auto& line : log["lines"])
                window = window || line.get<std::string>().rfind("Render: window 720x1280", 0) == 0;
            if (!window)
                throw std::runtime_error(
                    "no 720 x 1280 window: xvfb-run -s \"-screen 0 1440x2600x24\"");
            harf.Send("pref-set current_level int 1");
            harf.Send("pref-set extra_progress int 25");
            harf.Send("pref-set extra_target int 10");
            harf.Send("pref-set total_extra_added int 25");
            harf.Send("load 4");
            harf.Send("wait 1");
            harf.Send(kLevel);
            harf.Send("frames 5");
            harf.Send("perf reset");
            BusyReveal(harf, "قبل", "قلم", "سلم", "سبق");
            BusyReveal(harf, "قسم", "لقب", "قلب", "سقم");
            BusyClaim(harf, "تقبل", "مقبل", "مستقبل");
            const auto perf = harf.Send("perf");
            p50.push_back(perf["cpu"]["p50"].get<double>() / 1000);
            p99.push_back(perf["cpu"]["p99"].get<double>() / 1000);
            harf.Send("quit");
            harf.Finish();
            std::filesystem::remove_all(dataDir);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    std::sort(p99.begin(), p99.end());
    std::sort(p50.begin(), p50.end());
    if (!p99.empty()) {
        state.counters["frame_cpu_p99_ms"] = p99[p99.size() / 2];  // median of the runs
        state.counters["frame_cpu_p99_worst_ms"] = p99.back();
        state.counters["frame_cpu_p50_ms"] = p50[p50.size() / 2];
    }
    std::filesystem::remove_all(root);
}

// The win of a pack's last level: the reward counted up and the pack's banner with its
// confetti, as the frames of the 4 s after the last word see them; by a given build of the game
// (HARF_BENCH_BEFORE, as above, adds the window's run by another binary). Counters: the worst
// run's p99 and max, and the median of the runs' p99.
void PackEndWin(benchmark::State& state, bool headless, const char* renderer,
                const std::string& program = std::string(HARF_BUILD_DIR) + "/harf") {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    const std::string dataDir = bench::FreshDataDir("data");
    const auto root = std::filesystem::path(dataDir).parent_path();
    double cpuP99 = 0, cpuMax = 0;
    std::vector<double> p99s;
    try {
        for (auto _ : state) {
            std::vector<std::string> args{"--data-dir", dataDir, "--script", "-"};
            if (headless) args.insert(args.begin(), "--headless");
            std::vector<std::string> env;
            if (renderer) env.push_back(std::string("HARF_RENDERER=") + renderer);
            HarfProcess harf(args, env, program);
            // The first pack's last level, at the frontier.
            harf.Send("pref-set current_level int 8");
            harf.Send("pref-set unlocked_level int 8");
            harf.Send("load 4");
            harf.Send("wait 1");
            const auto level = harf.Send("state")["level"];
            harf.Send("perf reset");
            for (const auto& word : level["answers"])
                harf.Send("answer " + word.get<std::string>());
            harf.Send("wait 4");
            if (!harf.Send("state")["isGameComplete"].get<bool>())
                throw std::runtime_error("the level was not won");
            const auto win = harf.Send("perf")["cpu"];
            cpuP99 = std::max(cpuP99, win["p99"].get<double>());
            cpuMax = std::max(cpuMax, win["max"].get<double>());
            p99s.push_back(win["p99"].get<double>());
            harf.Send("quit");
            if (harf.Finish().status != 0) throw std::runtime_error("harf failed");
            std::filesystem::remove_all(dataDir);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    state.counters["win_frame_cpu_p99_ms"] = cpuP99 / 1000;
    state.counters["win_frame_cpu_max_ms"] = cpuMax / 1000;
    std::sort(p99s.begin(), p99s.end());
    if (!p99s.empty()) state.counters["win_frame_cpu_p99_median_ms"] = p99s[p99s.size() / 2] / 1000;
    std::filesystem::remove_all(root);
}

void BM_PackEndWinHeadless(benchmark::State& state) {
    PackEndWin(state, true, nullptr);
}
BENCHMARK(BM_PackEndWinHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PackEndWinWindowSoftware(benchmark::State& state) {
    PackEndWin(state, false, "software");
}
BENCHMARK(BM_PackEndWinWindowSoftware)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    const std::string harf = std::string(HARF_BUILD_DIR) + "/harf";
    benchmark::RegisterBenchmark("BM_BusiestAnimationHeadless", BusiestAnimation, harf, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_BusiestAnimationWindow720", BusiestAnimation, harf, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    if (const char* before = std::getenv("HARF_BENCH_BEFORE")) {
        benchmark::RegisterBenchmark("BM_BusiestAnimationHeadlessBefore", BusiestAnimation,
                                     std::string(before), true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark("BM_BusiestAnimationWindow720Before", BusiestAnimation,
                                     std::string(before), false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark("BM_PackEndWinWindowSoftwareBefore", PackEndWin, false,
                                     "software", std::string(before))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
