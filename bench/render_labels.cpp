// Frames per second of the presentation demo scene with 300 extra labels, drawn by the window
// backend. Run under a virtual display with the software renderer:
//   HARF_RENDERER=software xvfb-run -a -s "-screen 0 800x1400x24" bench_render_labels
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "driver/PresentationDemo.h"

namespace {

using namespace engine;

const std::vector<std::string> kWords = {"كتب", "قلم", "باب",  "مدرسة", "سلام", "وردة",
                                         "شمس", "قمر", "نجمة", "بحر",   "جبل",  "طريق"};

// The returned pointers don't own the labels; the nodes in the scene do, so they are usable only
// until the scene is unloaded.
std::vector<Label*> BuildScene(SceneManager& scenes) {
    std::vector<Label*> labels;
    // The builder holds a reference to the local vector, so it has to run before this function
    // returns. That is why the load is applied below, and why scene 0 must not be loaded again
    // afterwards.
    scenes.RegisterScene(0, "bench", [&labels](Scene& scene) {
        BuildPresentationDemo(scene);
        Node& canvas = scene.CreateRoot("LabelsCanvas");
        canvas.AddComponent<Canvas>().SetSortingOrder(5);
        for (int i = 0; i < 300; ++i) {
            Node& node = canvas.AddChild("label");
            auto& rect = EnsureRectTransform(node);
            rect.SetSizeDelta({110, 40});
            // Six columns 120 apart and fifty rows 24 apart, using integer division for the row:
            // label 0 sits at (-300, -600), and label 299 is column 5, row 49, at (300, 576). Rows
            // are closer than the 40-high rects, so neighbours overlap.
            rect.SetAnchoredPosition({-300.0f + (i % 6) * 120, -600.0f + (i / 6) * 24});
            auto& label = node.AddComponent<Label>();
            label.SetText(ArabicShaper::shape(kWords[i % kWords.size()], true, false));
            label.SetFontSize(22);
            label.SetColor(Color(1, 1, 1, 0.8f));
            labels.push_back(&label);
        }
    });
    scenes.LoadScene(0);
    scenes.ApplyPendingLoad();
    return labels;
}

// Labels unchanged between frames: their textures come from the cache.
void BM_DemoWith300Labels(benchmark::State& state) {
    SceneManager scenes;
    BuildScene(scenes);
    auto window = SdlBackend::Open({.software = true, .width = 720, .height = 1280});
    if (!window) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    for (auto _ : state) window->Render(scenes);
    // A rate counter divides the iterations by elapsed time, and UseRealTime on the registration
    // makes that wall time, giving frames per second.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(window->software() ? "software renderer" : "hardware renderer");
    scenes.UnloadAll();
}
BENCHMARK(BM_DemoWith300Labels)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every label gets a new text each frame: layout and rasterising every frame.
void BM_DemoWith300ChangingLabels(benchmark::State& state) {
    SceneManager scenes;
    std::vector<Label*> labels = BuildScene(scenes);
    auto window = SdlBackend::Open({.software = true, .width = 720, .height = 1280});
    if (!window) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    // Shaping is done once up front, so the timed loop doesn't include it.
    std::vector<std::string> shaped;
    for (const auto& w : kWords) shaped.push_back(ArabicShaper::shape(w, true, false));
    size_t frame = 0;
    for (auto _ : state) {
        // Counting starts at 1 because the builder already gave label i word i % 12. Label 0 goes
        // from word 0 to word 1 on the first frame, then to word 2, and wraps after word 11, so no
        // label keeps its text between frames.
        ++frame;
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText(shaped[(i + frame) % shaped.size()]);
        window->Render(scenes);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    scenes.UnloadAll();
}
BENCHMARK(BM_DemoWith300ChangingLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
