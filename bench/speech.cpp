// Word speech: from a press of the dictionary panel's speaker to the clip handed to the mixer
// (uncached: synthesised on the worker thread while frames go on at 60 Hz; cached), and the
// main thread's frame CPU while words are being made and played. The mixer runs on SDL's
// dummy output, so the clip's conversion to the device format is counted.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "InProcessGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "game/LineWord.h"
#include "game/WordRegion.h"
#include "ui/SpeakButton.h"
#include "ui/WordSpeaker.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);

// A different vowelled word of three to six letters for every n.
std::u32string Word(int n) {
    static const std::u32string letters = U"بتجحدرسعفقكلمنهو";
    static const std::u32string marks = U"\u064E\u064F\u0650\u0652";
    std::u32string w;
    const int length = 3 + n % 4;
    for (int k = 0; k < length; ++k) {
        w += letters[(n + k * 7) % letters.size()];
        w += marks[(n / 16 + k) % marks.size()];
        n /= 2;
    }
    return w;
}

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// The game screen with a found row's dictionary panel open and its speaker pressable.
struct PanelOpen {
    InProcessGame game{"harf-bench-speech", "level قلمب قلم=قَلَم قلب=قَلْب"};
    engine::Button* speakerButton = nullptr;
    SpeakButton* speaker = nullptr;

    PanelOpen() {
        game.Run("answer قلم");
        game.Run("wait 1.5");
        LineWord* row = WordRegion::instance->lines.front();
        row->MyButton->GetComponent<engine::Button>()->Click();
        game.app->Step();
        for (const auto& root : game.app->scenes().activeScene()->roots())
            for (auto* s : root->GetComponentsInChildren<SpeakButton>())
                if (s->node().activeInHierarchy()) speaker = s;
        if (!speaker) throw std::runtime_error("no speaker in the open panel");
        speakerButton = speaker->node().GetComponent<engine::Button>();
        WordSpeaker::OfSound()->WaitUntilStarted();
    }
    // Frames at 60 Hz until the speaker has played one more clip; seconds from press to play.
    double PressAndWait(const std::u32string& word, std::vector<double>* frameCpu = nullptr) {
        const int before = WordSpeaker::OfSound()->playCount();
        speaker->word = word;
        const auto pressed = Clock::now();
        speakerButton->Click();
        auto next = pressed;
        while (WordSpeaker::OfSound()->playCount() == before) {
            if (Clock::now() - pressed > std::chrono::seconds(2))
                throw std::runtime_error("nothing was played");
            next += kFrame;
            std::this_thread::sleep_until(next);
            const double cpu = ThreadCpuMicros();
            game.app->Step();
            if (frameCpu) frameCpu->push_back(ThreadCpuMicros() - cpu);
        }
        return std::chrono::duration<double>(WordSpeaker::OfSound()->lastPlayed() - pressed).count();
    }
};

void OpenDummyAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio::Main().Open(false);
}

void BM_SpeakerToClipQueued_Uncached(benchmark::State& state) {
    OpenDummyAudio();
    PanelOpen panel;
    int n = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const double seconds = panel.PressAndWait(Word(n++));
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_SpeakerToClipQueued_Uncached)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

void BM_SpeakerToClipQueued_Cached(benchmark::State& state) {
    OpenDummyAudio();
    PanelOpen panel;
    panel.PressAndWait(Word(0));
    for (auto _ : state) state.SetIterationTime(panel.PressAndWait(Word(0)));
}
BENCHMARK(BM_SpeakerToClipQueued_Cached)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60);

// Main-thread CPU of each frame at 60 Hz while a new word is pressed every tenth of a second
// (range 1), or with nothing spoken (range 0).
void BM_FrameCpuWhileSpeaking(benchmark::State& state) {
    OpenDummyAudio();
    PanelOpen panel;
    const bool speaking = state.range(0) == 1;
    std::vector<double> cpu;
    int n = 1000;
    for (auto _ : state) {
        if (speaking) panel.PressAndWait(Word(n++), &cpu);
        auto next = Clock::now();
        for (int f = 0; f < 6; ++f) {
            next += kFrame;
            std::this_thread::sleep_until(next);
            const double t = ThreadCpuMicros();
            panel.game.app->Step();
            cpu.push_back(ThreadCpuMicros() - t);
        }
    }
    ReportFrameTimes(state, std::move(cpu));
}
BENCHMARK(BM_FrameCpuWhileSpeaking)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
