// Bonus-word costs: one new word (flight, button, stored list, counters), a repeat, and the
// game screen coming back to a level with a long stored list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bonus/ExtraWord.h"
#include "common/MonoUtils.h"
#include "common/Prefs.h"
#include "engine/anim/Tween.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// Writes i as four base-28 digits, lowest digit first, with the letters as digits. 49 is 21 + 1 *
// 28, so it gives letters 21, 1, 0 and 0. Numbers from 0 up to 28^4 - 1 therefore give distinct
// words, which lets the benchmarks tell a new word from a repeat by number alone.
std::u32string WordNo(int i) {
    static const std::u32string letters = engine::Utf8::Decode("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    std::u32string w;
    for (int k = 0; k < 4; ++k) {
        w += letters[i % letters.size()];
        i /= static_cast<int>(letters.size());
    }
    return w;
}

// The smallest node tree the collector is given here: letter and button templates, a fly layer, a
// message and a list parent. A stored list has to be in Prefs before a Screen is built, because
// the constructor already runs a frame.
struct Screen {
    std::unique_ptr<engine::Node> root = std::make_unique<engine::Node>("Root");
    // Points into the tree that root owns, so it is valid only as long as root is.
    ExtraWord* collector = nullptr;

    Screen() {
        auto& utils = root->AddChild("MonoUtils").AddComponent<MonoUtils>();
        utils.letter = [](engine::Node& p) -> engine::Node& {
            engine::Node& n = p.AddChild("Letter");
            n.AddComponent<engine::Label>();
            return n;
        };
        utils.textFlyTransform = &root->AddChild("TextFly");
        auto& message = root->AddChild("Message");
        message.AddComponent<engine::CanvasGroup>();
        auto& list = root->AddChild("List");
        engine::EnsureRectTransform(list);
        auto& c = root->AddChild("ExtraWord").AddComponent<ExtraWord>();
        c.existMessage = &message;
        c.Parent_image = &list;
        c.New_Button = [](engine::Node& p) -> engine::Node& {
            engine::Node& n = p.AddChild("WordButton");
            n.AddComponent<engine::Button>();
            n.AddChild("Text").AddComponent<engine::Label>();
            return n;
        };
        collector = &c;
        // Runs after all the fields above are set, so the components meet them complete in their
        // first frame.
        engine::Frame::Step();
    }
};

// A new memory store starts each benchmark without words left by an earlier one and keeps the
// player's real preferences out of it.
void Fresh() {
    engine::Log::SetEcho(false);
    engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
}

// Call it once no Screen is left: it takes away the preference store and resets the frame state
// that the components ran on.
void Done() {
    engine::Tween::Clear();
    engine::Scheduler::Clear();
    engine::Frame::Reset();
    engine::PreferenceStore::SetInstance(nullptr);
}

// A new word on a level that holds n already (its buttons and stored list included).
void BM_NewWord(benchmark::State& state) {
    Fresh();
    const int held = static_cast<int>(state.range(0));
    std::vector<std::string> words;
    for (int i = 0; i < held; ++i) words.push_back(engine::Utf8::Encode(WordNo(i)));
    for (auto _ : state) {
        state.PauseTiming();
        Prefs::SetExtraWords(0, 0, 0, words);
        auto screen = std::make_unique<Screen>();
        screen->collector->BuildButtons();  // the held words' buttons, as a few frames make them
        state.ResumeTiming();
        screen->collector->ProcessWorld(WordNo(held));
        state.PauseTiming();
        screen.reset();
        engine::Tween::Clear();
        engine::Scheduler::Clear();
        state.ResumeTiming();
    }
    Done();
}
BENCHMARK(BM_NewWord)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_Repeat(benchmark::State& state) {
    Fresh();
    {
        Screen screen;
        for (int i = 0; i < 50; ++i) screen.collector->extraWords.Add(WordNo(i));
        for (auto _ : state) {
            screen.collector->isMessageShowing = true;  // the check, not the message
            screen.collector->ProcessWorld(WordNo(49));
        }
    }
    Done();
}
BENCHMARK(BM_Repeat);

// Entering a level whose stored list holds n words, and its list shown: read, buttons, list
// growth. The cost per word stays flat as the list grows.
void BM_RestoreList(benchmark::State& state) {
    Fresh();
    std::vector<std::string> words;
    for (int i = 0; i < state.range(0); ++i) words.push_back(engine::Utf8::Encode(WordNo(i)));
    Prefs::SetExtraWords(0, 0, 0, words);
    for (auto _ : state) {
        Screen screen;
        screen.collector->BuildButtons();  // the list shown: every button now
        benchmark::DoNotOptimize(screen.collector->extraWords.size());
    }
    Done();
}
BENCHMARK(BM_RestoreList)->Arg(20)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
