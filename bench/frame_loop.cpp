// One frame of the main loop over a scene of 2,000 nodes with 200 tweens running.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/anim/Tween.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Keeps a node moving back and forth for as long as the benchmark runs.
void Shuttle(Node& node, float x) {
    // Each half-second move starts the next one with the opposite x when it completes, so the
    // number of running tweens stays level. The callback holds the node by reference: the node
    // must outlive the last step that runs.
    Tween::MoveToLocal(node, {x, 0, 0}, 0.5f).OnComplete([&node, x] { Shuttle(node, -x); });
}

void BM_FrameLoop(benchmark::State& state) {
    Log::SetEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "harf-bench-frame";
    CommandLine cl;
    cl.headless = true;
    cl.dataDir = dataDir.string();
    Application app(cl);
    const int nodes = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    app.scenes().RegisterScene(0, "Bench", [&](Scene& s) {
        Node& canvas = s.CreateRoot("Canvas");
        // The canvas is node 1, and each full row adds 20: itself and 19 cells. For 2,000 nodes,
        // 99 full rows reach 1,981 and a last row with 18 cells fills the rest, giving 1,899
        // cells.
        canvas.AddComponent<Canvas>();
        // Rows of 20 cells, like a large answer grid.
        int made = 1;
        for (int row = 0; made < nodes; ++row) {
            Node& r = canvas.AddChild("Row" + std::to_string(row));
            EnsureRectTransform(r);
            ++made;
            for (int c = 0; c < 19 && made < nodes; ++c, ++made)
                r.AddChild("Cell" + std::to_string(c)).AddComponent<Image>();
        }
        std::vector<Node*> cells;
        for (Image* img : canvas.GetComponentsInChildren<Image>()) cells.push_back(&img->node());
        // Spreads the tweens over the grid: 1,899 / 200 is a stride of 9, so cells 0, 9, 18 up to
        // 1,791 move. With 0 tweens the body is not entered, so the division is not reached.
        for (int i = 0; i < tweens && i < static_cast<int>(cells.size()); ++i)
            Shuttle(*cells[i * (cells.size() / tweens)], 100);
    });
    app.LoadFirstScene();
    // One untimed step keeps first-frame work out of the loop.
    app.Step();
    for (auto _ : state) app.Step();
    // Read before Tween::Clear drops the tweens.
    state.counters["tweens"] = static_cast<double>(Tween::runningCount());
    app.scenes().UnloadAll();
    Tween::Clear();
    std::filesystem::remove_all(dataDir);
}

BENCHMARK(BM_FrameLoop)->Args({2000, 200})->Args({2000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
