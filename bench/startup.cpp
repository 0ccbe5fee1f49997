// Cold start of the whole game process, headless, to the first frame on which the game screen
// takes input: `harf --headless --data-dir DIR --script -` started, campaign level 1 asked for,
// the game scene loaded, frames run until the wheel holds its letters (a swipe is then checked
// to be taken). A first launch (fresh folder: the level database deployed, an empty store) and
// a later one (the same folder again). Time is wall time from spawning the process.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "HarfProcess.h"

namespace {

using bench::HarfProcess;

// Seconds from spawn to the first interactive game frame; throws when the level never shows.
double StartToFirstInteractiveFrame(const std::string& dataDir) {
    HarfProcess harf({"--headless", "--data-dir", dataDir, "--script", "-"});
    harf.Send("pref-set current_level int 1");
    harf.Send("load 4");
    double seconds = -1;
    for (int frame = 0; frame < 10 && seconds < 0; ++frame) {
        const auto state = harf.Send("state");
        if (state["wheel"]["numLetters"].get<int>() > 0)
            seconds =
                std::chrono::duration<double>(HarfProcess::Clock::now() - harf.started()).count();
        else
            harf.Send("frames 1");
    }
    if (seconds < 0) throw std::runtime_error("the game screen never showed a level");
    const auto swipe = harf.Send("swipe 0 1");
    if (swipe["word"].get<std::string>().empty())
        throw std::runtime_error("the first game frame did not take a swipe");
    harf.Send("quit");
    if (harf.Finish().status != 0) throw std::runtime_error("harf failed");
    return seconds;
}

void Run(benchmark::State& state, bool firstLaunch) {
    const std::string dataDir = bench::FreshDataDir("data");
    const auto root = std::filesystem::path(dataDir).parent_path();
    try {
        if (!firstLaunch) StartToFirstInteractiveFrame(dataDir);
        for (auto _ : state) {
            if (firstLaunch) std::filesystem::remove_all(dataDir);
            state.SetIterationTime(StartToFirstInteractiveFrame(dataDir));
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    std::filesystem::remove_all(root);
}

void BM_ColdStartFirstLaunch(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_ColdStartFirstLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ColdStartLaterLaunch(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_ColdStartLaterLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
